/*
 * Runs the skills page and its popups through a page harness and checks that what the player sees
 * agrees with the tiers and points in the save record. The usual path is to write tiers and points
 * into the record, open the page, ask for an upgrade or an info popup, and then read the widgets
 * and the record back. A purchase takes two steps: an offer from the screen and an answer given to
 * the generic popup. Page, popup and record are all reached through Main, so the fixture has to
 * start the pages before a test can touch them.
 */
#include "progression/skills/cTraitsScreen.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "platform/localisation/Localisation.h"
#include "progression/cTraitsUpgradeData.h"
#include "progression/skills/cTraitFtueSubScreen.h"
#include "progression/skills/cTraitPupupWindow.h"
#include "progression/skills/cTraitsButton.h"
#include "run/level/cLevelManager.h"
#include "ui/popup/cGenericPopupScreen.h"
#include "support/PageHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using P = cPage::ePage;
using PopupState = cGenericPopupScreen::eState;
using Record = cSaveDataComponent_Player::cSaveDataPlayer;

// The skills page and the generic popup as the game makes them, over a fresh player
// record; the shipped tiers cost 5, 10, 15, 25, 35 and 50 points.
class TraitsScreenTest : public PageHarness {
protected:
  void SetUp() override {
    PageHarness::SetUp();
    platform::Localisation::LoadLanguage("localisation/English.json");
    // The generic popup is registered under the RATE_ME_SCREEN id, which is why PopupUp asks the
    // page manager about that id.
    StartPages({Authored(P::TRAITS_SCREEN, "TraitsScreen"), Authored(P::RATE_ME_SCREEN, "GenericPopupScreen")},
               [] {
                 auto* saveData = engine::GameObject::Create("SaveData");
                 saveData->AddComponent<cSaveDataComponent_Player>();
                 saveData->AddComponent<cSaveDataComponent_Stats>();
               });
    // These pointers can be taken only once StartPages has built the objects. A failed ASSERT here
    // makes gtest skip the test body, so no test goes on with a null pointer.
    record = Main::SaveDataPlayer();
    screen = Main::m_TraitsScreen.get();
    popup = Main::m_GenericPopupScreen.get();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(popup, nullptr);
  }
  void TearDown() override {
    platform::Localisation::ClearTranslations();
    PageHarness::TearDown();
  }

  // Tests that need a certain tier write it to the record before this call, because they read the
  // widgets straight after it. The half second of frames lets the page open.
  void ShowSkills() {
    cUIManager::Show(P::TRAITS_SCREEN);
    Frames(0.5f);
  }
  bool PopupUp() const { return manager->IsPageActive(P::RATE_ME_SCREEN); }
  // Null reads as not shown, so an expectation of false also holds for a widget that is absent.
  static bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
  static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
  // Counts the lit bars without regard to their position; a null entry counts as unlit.
  static int Lit(const std::vector<engine::GameObject*>& bars) {
    int n = 0;
    for (const auto* bar : bars) n += Shown(bar) ? 1 : 0;
    return n;
  }

  // Borrowed pointers that SetUp fills again for each test; nothing here deletes them.
  Record* record = nullptr;
  cTraitsScreen* screen = nullptr;
  cGenericPopupScreen* popup = nullptr;
};

TEST_F(TraitsScreenTest, ASkillBoughtWithExactlyItsPriceLeavesNoPointsAndRaisesTheTier) {
  // Taken before the purchase, so the last check compares with the real starting count and does
  // not assume zero.
  const int completedRuns = Main::SaveDataStats()->GetNumberOfCompletedRuns();
  record->SetTruckTier(0);
  // Tier 0 costs 5, so this is the smallest balance that can buy it: 5 - 5 leaves 0. A price check
  // that wanted more than the price would fail here.
  record->SetSurgePoints(5);
  ShowSkills();
  // This only brings up the offer; the answer passed to OnResponseButtonPressed below completes
  // the purchase.
  screen->TryUpgradeTrait(eTrait::TRUCK);
  ASSERT_TRUE(PopupUp());
  EXPECT_EQ(popup->m_State, PopupState::TraitPurchase);
  EXPECT_EQ(popup->m_TopText->text(), "Upgrade TRUCK for");
  EXPECT_EQ(popup->m_SurgePointsCostText->text(), "5");
  popup->OnResponseButtonPressed(true);
  EXPECT_EQ(record->GetSurgePoints(), 0);
  EXPECT_EQ(record->GetTruckTier(), 1);
  EXPECT_EQ(screen->m_Truck.m_LevelText->text(), "LEVEL 1");
  EXPECT_EQ(Lit(screen->m_Truck.m_RedBars), 1);
  EXPECT_EQ(screen->m_Truck.m_CostText->text(), "10") << "the next tier's price";
  EXPECT_EQ(Main::SaveDataStats()->GetNumberOfCompletedRuns(), completedRuns) << "a purchase is not a run";
}

TEST_F(TraitsScreenTest, OnePointShortOfThePriceSaysSoAndChangesNothing) {
  record->SetTruckTier(0);
  // The other side of the same limit: 4 points against a price of 5.
  record->SetSurgePoints(4);
  ShowSkills();
  screen->TryUpgradeTrait(eTrait::TRUCK);
  ASSERT_TRUE(PopupUp());
  EXPECT_EQ(popup->m_State, PopupState::InsufficientSurgePoints);
  // Only a part of the sentence is matched, so the words around it may change; the full text is
  // printed if the match fails.
  EXPECT_NE(popup->m_MiddleText->text().find("for TRUCK yet"), std::string::npos) << popup->m_MiddleText->text();
  // The same positive answer that buys in the TraitPurchase state must do nothing in this one.
  popup->OnResponseButtonPressed(true);
  EXPECT_EQ(record->GetSurgePoints(), 4);
  EXPECT_EQ(record->GetTruckTier(), 0);
}

TEST_F(TraitsScreenTest, ALockedOrMaxedSkillIsNeverSoldForNothing) {
  // Tier -1 is a locked skill, and tier 6 is the top because there are six prices. With 100 points
  // in hand, a lack of points cannot be the reason why nothing is sold.
  record->SetSpinTier(-1);
  record->SetJumpTier(6);
  record->SetSurgePoints(100);
  ShowSkills();
  for (eTrait trait : {eTrait::SPIN, eTrait::JUMP}) {
    screen->TryUpgradeTrait(trait);
    EXPECT_FALSE(PopupUp()) << "no purchase is offered";
    // Even an answer that arrives without the offer sells nothing.
    screen->m_PurchaseTrait = trait;
    screen->OnPurchaseConfirm();
  }
  EXPECT_EQ(record->GetSurgePoints(), 100);
  EXPECT_EQ(record->GetSpinTier(), -1);
  EXPECT_EQ(record->GetJumpTier(), 6);
}

TEST_F(TraitsScreenTest, TheBarsShowTheTierAndTheTopTierTurnsGold) {
  // SPIN is not set here: its row below relies on a fresh record starting with that skill locked.
  record->SetSurgeModeTier(0);
  record->SetTruckTier(3);
  record->SetJumpTier(6);
  ShowSkills();
  // The widgets are held by reference, so each row reads the live state of the screen when the
  // loop reaches it.
  struct Case {
    const cTraitsScreen::sTraitWidgets& w;
    bool unlocked;
    const char* level;
    int red;
    bool gold;
    const char* cost;
  };
  // The cost is the price at the index of the current tier: tier 0 gives 5 and tier 3 gives 25,
  // the fourth price. A maxed or locked skill shows 0, and tier 0 has an empty level text, just
  // like a locked skill.
  const Case cases[] = {
      {screen->m_SurgeMode, true, "", 0, false, "5"},
      {screen->m_Truck, true, "LEVEL 3", 3, false, "25"},
      {screen->m_Jump, true, "LEVEL 6", 6, true, "0"},
      {screen->m_Spin, false, "", 0, false, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(Shown(c.w.m_UnlockedHolder), c.unlocked);
    EXPECT_EQ(Shown(c.w.m_LockedHolder), !c.unlocked);
    EXPECT_EQ(c.w.m_LevelText->text(), c.level);
    EXPECT_EQ(c.w.m_CostText->text(), c.cost);
    EXPECT_EQ(Shown(c.w.m_GoldTitleText), c.gold);
    EXPECT_EQ(Shown(c.w.m_TitleText), !c.gold);
    // Bars and the upgrade button are checked for unlocked skills only.
    if (!c.unlocked) continue;
    // At the top tier the red bars stay lit along with the gold ones, so JUMP expects six of both.
    EXPECT_EQ(Lit(c.w.m_RedBars), c.red);
    EXPECT_EQ(Lit(c.w.m_GoldBars), c.gold ? 6 : 0);
    EXPECT_EQ(Shown(c.w.m_UpgradeButton), !c.gold);
  }
}

TEST_F(TraitsScreenTest, TheTruckTutorialEndsWithTheTrucksSecondTierAndNotItsFirst) {
  record->SetTruckTier(0);
  // Exactly the first two prices, 5 + 10, so the second purchase ends on 0 points.
  record->SetSurgePoints(15);
  {
    engine::Engine::BuildScope scope;
    engine::GameObject::Create("GameManager")->AddComponent<cGameManager>()->SetEnabled(false);
  }
  // The game manager must exist before this line, and the flag must be up before the page opens,
  // because the tutorial is expected to be showing right after the opening.
  Main::GameManager->m_bTraitUpgradeFTUEActive = true;
  ShowSkills();
  ASSERT_TRUE(screen->m_TraitFTUESubScreen->m_bShowingFtue);
  EXPECT_TRUE(screen->m_FtueButtonAnim->GetBool("call_to_action"));
  EXPECT_EQ(screen->m_FTUETruckCostText->text(), "5");

  // One whole purchase: offer, positive answer, then enough frames for the popup to leave before
  // the next offer is made.
  auto buy = [&] {
    screen->TryUpgradeTrait(eTrait::TRUCK);
    popup->OnResponseButtonPressed(true);
    Frames(1.2f);  // the popup's page goes and the queue settles
  };
  buy();
  // 15 - 5 leaves 10 points at tier 1, and the tutorial has to stay on for one more purchase.
  EXPECT_EQ(record->GetTruckTier(), 1);
  EXPECT_TRUE(Main::GameManager->m_bTraitUpgradeFTUEActive);
  EXPECT_TRUE(screen->m_TraitFTUESubScreen->m_bShowingFtue);
  buy();
  EXPECT_EQ(record->GetTruckTier(), 2);
  EXPECT_EQ(record->GetSurgePoints(), 0);
  EXPECT_FALSE(Main::GameManager->m_bTraitUpgradeFTUEActive);
  EXPECT_FALSE(screen->m_TraitFTUESubScreen->m_bShowingFtue);
  // The end of the tutorial is also noted in the player record, besides the flag on the game
  // manager.
  EXPECT_TRUE(record->GetHasShownTruckTraitUpgrade());
  EXPECT_FALSE(screen->m_FtueButtonAnim->GetBool("call_to_action"));
}

TEST_F(TraitsScreenTest, TheInfoPopupOfALockedSkillSaysAtWhichStageItUnlocks) {
  ShowSkills();
  screen->ShowTraitInfoPopup(eTrait::SPIN);  // unlocks at stage 35
  cTraitPupupWindow* info = screen->m_TraitInfoPopup;
  ASSERT_TRUE(info->IsShown());
  EXPECT_TRUE(Shown(info->m_LockedHolder));
  EXPECT_FALSE(Shown(info->m_UnlockedHolder));
  EXPECT_EQ(info->m_TitleText->text(), "Level 35 required");
  EXPECT_EQ(info->m_LockedText->text(), "This trait will be unlocked at stage 35");
}

TEST_F(TraitsScreenTest, TheLockedPopupHasNoTitleOnceTheCareerHasReachedTheUnlockStage) {
  ShowSkills();
  cTraitPupupWindow* info = screen->m_TraitInfoPopup;
  screen->ShowTraitInfoPopup(eTrait::TRUCK);  // unlocks at stage 10
  // This gives the locked text a known value before the popup is shown for another skill.
  ASSERT_EQ(info->m_LockedText->text(), "This trait will be unlocked at stage 10");
  cLevelManager* levels = nullptr;
  {
    engine::Engine::BuildScope scope;
    levels = engine::GameObject::Create("LevelManager")->AddComponent<cLevelManager>();
  }
  // Index 25 equals the unlock stage of SURGE_MODE, so the case sits right on the limit: reaching
  // the stage is enough to drop the title.
  levels->m_iCurrentLevelIndex = 25;
  screen->ShowTraitInfoPopup(eTrait::SURGE_MODE);  // unlocks at stage 25
  EXPECT_EQ(info->m_TitleText->text(), "");
  EXPECT_EQ(info->m_LockedText->text(), "This trait will be unlocked at stage 10") << "left as it was";
}

TEST_F(TraitsScreenTest, TheInfoPopupOfAnUnlockedSkillNamesItAndWhatTheNextTierCosts) {
  record->SetSurgeModeTier(0);
  record->SetSpinTier(6);
  ShowSkills();
  cTraitPupupWindow* info = screen->m_TraitInfoPopup;
  screen->ShowTraitInfoPopup(eTrait::SURGE_MODE);
  EXPECT_FALSE(Shown(info->m_LockedHolder));
  EXPECT_TRUE(Shown(info->m_UnlockedHolder));
  EXPECT_EQ(info->m_TitleText->text(), "SURGE MODE");
  EXPECT_EQ(info->m_UnLockedText->text(), "Increase this skill to stay in Surge Mode for longer.");
  EXPECT_EQ(info->m_SurgePointsToLevelUpText->text(), "5 surge points to level up");
  // The popup is shown again without being hidden first, so the second call has to replace the
  // texts of the first.
  screen->ShowTraitInfoPopup(eTrait::SPIN);
  EXPECT_EQ(info->m_TitleText->text(), "SPIN");
  EXPECT_EQ(info->m_UnLockedText->text(), "Increase this skill to spin further and faster.");
  EXPECT_EQ(info->m_SurgePointsToLevelUpText->text(), "Skill maxed");
}

// Needs no page or record, because NextTierLine is called without an instance. A cost of 0 stands
// for a skill with no tier left to buy.
TEST(TraitPupupWindow, TheNextTierLineCountsPointsInTheSingularAndPlural) {
  EXPECT_EQ(cTraitPupupWindow::NextTierLine(1), "1 surge point to level up");
  EXPECT_EQ(cTraitPupupWindow::NextTierLine(2), "2 surge points to level up");
  EXPECT_EQ(cTraitPupupWindow::NextTierLine(0), "Skill maxed");
}

TEST_F(TraitsScreenTest, TheDismissedPopupPlaysItsWayOutAndLeavingThePageClosesItAtOnce) {
  ShowSkills();
  cTraitPupupWindow* info = screen->m_TraitInfoPopup;
  screen->ShowTraitInfoPopup(eTrait::TRUCK);
  info->Hide(false);
  EXPECT_TRUE(info->IsShown()) << "its out-clip plays first";
  // The small extra time carries the frames past the end of the clip, so the check does not fall
  // on its last frame.
  Frames(cTraitPupupWindow::kClipLength + 0.05f);
  EXPECT_FALSE(info->IsShown());

  screen->ShowTraitInfoPopup(eTrait::TRUCK);
  // This time the popup is still open when its page goes, and no Hide is called on it.
  cUIManager::Hide(P::TRAITS_SCREEN);
  Frames(1.0f);
  EXPECT_FALSE(info->IsShown());
  ShowSkills();
  EXPECT_FALSE(info->IsShown()) << "the page comes back with the popup closed";
}

TEST_F(TraitsScreenTest, TheSkillsButtonStaysDeadUntilThePlayerHasSignedUp) {
  cTraitsButton* button = nullptr;
  {
    engine::Engine::BuildScope scope;
    auto* object = engine::GameObject::Create("TraitsButton");
    object->AddComponent<engine::Button>();
    button = object->AddComponent<cTraitsButton>();
  }
  button->OnAwake();
  engine.Frame(kFrame);
  EXPECT_FALSE(button->m_Button->interactable);
  record->SetIsPlayerCreated(true);
  // The test switches the button on itself, then checks that a frame leaves it on. Before sign-up,
  // a frame switched it off.
  button->m_Button->interactable = true;
  engine.Frame(kFrame);
  EXPECT_TRUE(button->m_Button->interactable);
}

}  // namespace
