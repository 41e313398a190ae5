/*
 * Checks the kit selector on the skills page: browsing kits, buying a locked one with surge points
 * and putting it on. The tests step with the hold handlers, ask for a purchase and answer the
 * popup, then read points and unlocks from the player record. Browsing and buying leave the worn
 * kit alone; hiding the page puts on the selected kit if it is unlocked. A purchase is checked
 * when it is asked for and again when it is confirmed, because the record can change in between.
 */
#include "ui/signup/cUniformSelector.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "ui/popup/cGenericPopupScreen.h"
#include "ui/signup/cCharacterPreview.h"
#include "ui/topbar/cTopBarScreen.h"
#include "support/PageHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using P = cPage::ePage;
using Popup = cGenericPopupScreen::eState;

// The skills page with its kit selector, the popup and the top bar, for a player who
// signed with the first team.
class UniformSelectorTest : public PageHarness {
protected:
  static constexpr int kWorn = 0;
  // Also serves as the number of right steps to this kit, which holds because the selector starts
  // at index 0; another worn kit would need kLocked minus kWorn steps.
  static constexpr int kLocked = 2;

  void SetUp() override {
    PageHarness::SetUp();
    StartPages({Authored(P::TRAITS_SCREEN, "TraitsScreen"), Authored(P::TOP_BAR_SCREEN, "TopBarScreen"),
                Authored(P::RATE_ME_SCREEN, "GenericPopupScreen")},
               [] {
                 engine::GameObject::Create("SaveData")->AddComponent<cSaveDataComponent_Player>();
                 engine::GameObject::Create("CharacterCreationManager")
                     ->AddComponent<cCharacterCreationManager>()
                     ->UseShippedContent();
               });
    record = Main::SaveDataPlayer();
    // Written before the page is shown, since the tests count on the selector opening at the worn
    // kit.
    record->SetPlayerTeam(kWorn);
    record->SetTeamUnlocked(kWorn, true);
    record->SetIsPlayerCreated(true);
    manager->ShowPage(P::TRAITS_SCREEN);
    Frames(0.5f);
    selector = Main::m_TraitUniformSelector.get();
    ASSERT_NE(selector, nullptr);
    price = cCharacterPreview::Team(kLocked)->m_TeamPrice;
  }
  void Browse(int steps) {
    for (int i = 0; i < steps; ++i) {
      // The first step of a hold comes with the next frame, and ending the hold there stops it
      // before the one-second repeat.
      selector->OnHoldDownStarted(1);
      engine.Frame(kFrame);
      selector->OnHoldDownEnded();
    }
  }
  void Leave() {
    manager->HidePage(P::TRAITS_SCREEN);
    Frames(0.5f);
  }
  // The popup's answer to the question it is showing.
  void Answer(bool yes) {
    Frames(0.5f);
    Main::m_GenericPopupScreen->OnResponseButtonPressed(yes);
  }

  cSaveDataComponent_Player::cSaveDataPlayer* record = nullptr;
  cUniformSelector* selector = nullptr;
  int price = 0;
};

TEST_F(UniformSelectorTest, ALockedKitShowsItsPriceNameAndPlace) {
  EXPECT_FALSE(selector->m_LockedHolder->activeSelf()) << "the worn kit is unlocked";
  Browse(kLocked);
  EXPECT_EQ(selector->m_nSelectedTeamIndex, kLocked);
  EXPECT_TRUE(selector->m_LockedHolder->activeSelf());
  EXPECT_EQ(selector->m_nTeamPrice, price);
  EXPECT_EQ(selector->m_CostText->text(), std::to_string(price));
  EXPECT_EQ(selector->m_TeamNameText->text(), cCharacterPreview::Team(kLocked)->m_DisplayName);
  // The place is counted from 1, so index 2 reads as 3.
  EXPECT_EQ(selector->m_ArrayIndexText->text(), "3/" + std::to_string(cCharacterPreview::TeamCount()));
  EXPECT_EQ(record->GetPlayerTeam(), kWorn) << "browsing wears nothing";
}

TEST_F(UniformSelectorTest, HoldingAnArrowStepsAtOnceThenThreeTimesASecondApartThenEveryFifth) {
  selector->OnHoldDownStarted(-1);
  std::vector<float> times;
  int last = selector->m_nSelectedTeamIndex;
  // Covers steps at about 0, 1, 2 and 3 s and then 3.2 to 4.0 s, nine in all, one more than the
  // checks below read.
  for (float t = 0.0f; t < 4.1f; t += kFrame) {
    engine.Frame(kFrame);
    if (selector->m_nSelectedTeamIndex != last) times.push_back(t);
    last = selector->m_nSelectedTeamIndex;
  }
  selector->OnHoldDownEnded();
  ASSERT_GE(times.size(), 8u) << "steps at about 0, 1, 2, 3, then every 0.2 s";
  EXPECT_NEAR(times[0], 0.0f, kFrame / 2);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(times[i] - times[i - 1], 1.0f, kFrame * 1.5f) << i;
  for (int i = 4; i < 8; ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.2f, kFrame * 1.5f) << i;
  const int teams = cCharacterPreview::TeamCount();
  // With 4 teams and 9 steps, 9 % 4 is 1 and 4 - 1 gives index 3. The outer remainder turns 4 into
  // 0 when the steps make whole rounds.
  EXPECT_EQ(selector->m_nSelectedTeamIndex, (teams - static_cast<int>(times.size()) % teams) % teams)
      << "left from the first kit wraps to the last";
}

TEST_F(UniformSelectorTest, BuyingAtExactlyThePriceLeavesNoPointsAndTheKitIsWornOnlyOnLeaving) {
  const engine::Color wornEmblem = cCharacterPreview::Team(kWorn)->m_ColourScheme.m_KitColours.m_BaseColour;
  const engine::Color newEmblem = cCharacterPreview::Team(kLocked)->m_ColourScheme.m_KitColours.m_BaseColour;
  // With equal base colours the emblem check at the end would pass without any change.
  ASSERT_NE(wornEmblem, newEmblem);
  record->SetSurgePoints(price);
  Browse(kLocked);
  selector->TryPurchaseSelectedTeam();
  EXPECT_EQ(Main::m_GenericPopupScreen->m_State, Popup::KitPurchase);
  Answer(true);
  EXPECT_EQ(record->GetSurgePoints(), 0);
  EXPECT_TRUE(record->GetTeamUnlocked(kLocked));
  EXPECT_FALSE(selector->m_LockedHolder->activeSelf());
  EXPECT_EQ(record->GetPlayerTeam(), kWorn) << "bought, not yet worn";
  Leave();
  EXPECT_EQ(record->GetPlayerTeam(), kLocked);
  ASSERT_TRUE(Main::m_TopBarScreen && Main::m_TopBarScreen->m_TeamEmblem);
  EXPECT_EQ(Main::m_TopBarScreen->m_TeamEmblem->color(), newEmblem) << "the top bar shows the kit put on";
}

TEST_F(UniformSelectorTest, TooFewPointsShowTheNoticeAndChangeNothing) {
  record->SetSurgePoints(price - 1);
  Browse(kLocked);
  selector->TryPurchaseSelectedTeam();
  EXPECT_EQ(Main::m_GenericPopupScreen->m_State, Popup::InsufficientSurgePoints);
  // A yes to this notice must not count as a confirmation.
  Answer(true);
  EXPECT_EQ(record->GetSurgePoints(), price - 1);
  EXPECT_FALSE(record->GetTeamUnlocked(kLocked));
}

TEST_F(UniformSelectorTest, AConfirmationAfterThePointsWentBuysNothing) {
  record->SetSurgePoints(price);
  Browse(kLocked);
  selector->TryPurchaseSelectedTeam();
  // The popup opened with enough points, so the balance has to be compared again on yes; otherwise
  // a kit would go for one point too few.
  record->SetSurgePoints(price - 1);  // spent elsewhere while the popup was up
  Answer(true);
  EXPECT_FALSE(record->GetTeamUnlocked(kLocked));
  EXPECT_EQ(record->GetSurgePoints(), price - 1) << "no kit for less than its price";
}

TEST_F(UniformSelectorTest, AConfirmationForAKitThatCameMeanwhileTakesNoPoints) {
  record->SetSurgePoints(price);
  Browse(kLocked);
  selector->TryPurchaseSelectedTeam();
  // Unlocked behind the open popup: charging on yes would take the price for a kit the player
  // already has.
  record->SetTeamUnlocked(kLocked, true);
  Answer(true);
  EXPECT_EQ(record->GetSurgePoints(), price);
}

TEST_F(UniformSelectorTest, LeavingOnALockedKitKeepsTheWornOne) {
  Browse(kLocked);
  Leave();
  EXPECT_EQ(record->GetPlayerTeam(), kWorn);
}

}  // namespace
