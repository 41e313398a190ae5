/*
 * Tests the generic popup page and, at the end, the popup manager. A Setup call fills the page and
 * shows it, or queues the popup if one is already up; OnResponseButtonPressed takes the answer and
 * sends the page out. Since the page needs time to leave, tests that set up another popup step
 * frames after each answer, or the new one would only be queued. The manager's queue works on
 * whole pages and moves on when the shown page is hidden.
 */
#include "core/Main.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "platform/localisation/Localisation.h"
#include "services/cRateMeManager.h"
#include "ui/cButton.h"
#include "ui/popup/cGenericPopupScreen.h"
#include "ui/popup/cPopupManager.h"
#include "support/PageHarness.h"
#include "support/TestTempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using P = cPage::ePage;
using ::testing::Contains;

class GenericPopupScreenTest : public PageHarness {
protected:
  void SetUp() override {
    PageHarness::SetUp();
    // The path comes before Reload, so that preferences are read from the test's own directory,
    // and both come before the rate-me manager is created.
    engine::Application::SetPersistentDataPath(TestTempDir());
    engine::PlayerPrefs::Reload();
    StartPages({Authored(P::RATE_ME_SCREEN, "GenericPopupScreen")},
               [] { engine::GameObject::Create("RateMeManager")->AddComponent<cRateMeManager>(); });
    popup = Main::m_GenericPopupScreen.get();
    ASSERT_NE(popup, nullptr);
  }
  // The generic popup is registered under the RATE_ME_SCREEN page, whatever it is showing, so this
  // holds for all its kinds.
  bool Up() const { return manager->IsPageActive(P::RATE_ME_SCREEN); }
  // A null pointer counts as not shown, so an expected "not shown" also passes for a widget that
  // is missing altogether.
  static bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
  static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }

  cGenericPopupScreen* popup = nullptr;
};

TEST_F(GenericPopupScreenTest, TheSecondOfTwoQueuedPopupsFollowsHalfASecondAfterTheFirstHasGone) {
  popup->SetupQuitConfirmation();
  // The page is already up with the quit question, so this one waits and the state stays Quit.
  popup->SetupRateMe();
  EXPECT_TRUE(Up()) << "a popup queued while the page is down shows at once";
  EXPECT_EQ(popup->m_State, cGenericPopupScreen::eState::Quit);
  EXPECT_EQ(popup->QueuedCount(), 1u);
  Frames(0.5f);
  popup->OnResponseButtonPressed(false);  // the player answers as soon as it is in
  // Stops at the first frame without the page, so the half second below is measured from there and
  // not from the answer. Sixty frames is the most it waits.
  for (int frame = 0; Up() && frame < 60; ++frame) engine.Frame(kFrame);  // the page's out-transition
  ASSERT_FALSE(Up());
  // The two waits enclose the half second: nothing at 0.45 s, the next popup by 0.55 s.
  Frames(0.45f);
  EXPECT_FALSE(Up()) << "not before half a second has passed";
  // The state still names the popup that has gone; it changes when the next one is set up.
  EXPECT_EQ(popup->m_State, cGenericPopupScreen::eState::Quit);
  Frames(0.1f);
  EXPECT_TRUE(Up());
  EXPECT_EQ(popup->m_State, cGenericPopupScreen::eState::RateMe);
  EXPECT_EQ(popup->QueuedCount(), 0u);
}

TEST_F(GenericPopupScreenTest, TheRatePromptShowsStarsAndLaterAndDecliningIsStored) {
  popup->SetupRateMe();
  EXPECT_TRUE(Shown(popup->m_StarsHolder));
  EXPECT_FALSE(Shown(popup->m_SurgePointsHolder));
  EXPECT_FALSE(Shown(popup->m_GenericImageHolder));
  EXPECT_TRUE(Shown(popup->m_TopText));
  EXPECT_FALSE(Shown(popup->m_MiddleText));
  EXPECT_TRUE(Shown(popup->m_YesButton));
  EXPECT_TRUE(Shown(popup->m_NoButton));
  EXPECT_FALSE(Shown(popup->m_OkButton));
  ASSERT_NE(popup->m_NoButtonText, nullptr);
  EXPECT_EQ(popup->m_NoButtonText->text(), "Later");
  Frames(0.5f);
  popup->OnResponseButtonPressed(false);
  // A key that was never written would read as -1 here.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(cRateMeManager::m_RateMeStatusKey, -1),
            static_cast<int>(cRateMeManager::eRateMeStatus::DENIED));
  Frames(0.5f);
  EXPECT_FALSE(Up());
}

TEST_F(GenericPopupScreenTest, QuestionsSayNoAndNoticesHaveOnlyOk) {
  popup->SetupNotificationPopup();
  EXPECT_EQ(popup->m_NoButtonText->text(), "No");
  EXPECT_TRUE(Shown(popup->m_YesButton));
  EXPECT_FALSE(Shown(popup->m_OkButton));
  popup->OnResponseButtonPressed(true);
  // Lets the first popup leave. If it were still up, the next one would be queued and the buttons
  // checked below would be those of the question.
  Frames(1.0f);
  popup->SetupInsufficientSurgePoints("Jump");
  EXPECT_FALSE(Shown(popup->m_YesButton));
  EXPECT_FALSE(Shown(popup->m_NoButton));
  EXPECT_TRUE(Shown(popup->m_OkButton));
}

TEST_F(GenericPopupScreenTest, TheFirstSurgePointsPopupCountsWhatWasCollected) {
  struct Case {
    int earned;
    const char* phrase;
    const char* amount;
  };
  // One point takes the singular with its article, while 0 and 3 take the plural. A negative count
  // such as -2 is shown as +0.
  for (const Case& c : {Case{1, "a Surge Point", "+1"}, Case{3, "Surge Points", "+3"}, Case{0, "Surge Points", "+0"},
                        Case{-2, "Surge Points", "+0"}}) {
    popup->SetupSurgePointFTUEPopup(c.earned);
    EXPECT_EQ(popup->m_TopText->text(), std::string("You've collected ") + c.phrase +
                                            "!\n You can spend Surge Points to improve your skills or buy new kits.")
        << c.earned;
    EXPECT_EQ(popup->m_SurgePointsCostText->text(), c.amount) << c.earned;
    EXPECT_TRUE(Shown(popup->m_SurgePointsHolder));
    EXPECT_TRUE(Shown(popup->m_OkButton));
    popup->OnResponseButtonPressed(true);
    // Each case needs the page gone, or the next text would wait in the queue and the labels would
    // still be those of the case before.
    Frames(1.0f);
  }
}

TEST_F(GenericPopupScreenTest, TermsAreLookedUpWithTheirPlaceholdersFilled) {
  // The translation has to be in place before the setup call, which looks the term up. The
  // placeholder stands twice in it to show that every occurrence is replaced.
  platform::Localisation::SetTranslation("UI/PopUp/ConfirmKitPurchase", "Unlock [kit] for good? [kit]!");
  popup->SetupKitPurchaseConfirmation(25, "Dallas");
  EXPECT_EQ(popup->m_TopText->text(), "Unlock Dallas for good? Dallas!");
  // A price is a bare number, unlike the collected points, which carry a plus sign.
  EXPECT_EQ(popup->m_SurgePointsCostText->text(), "25");
  popup->OnResponseButtonPressed(false);
  Frames(0.5f);
  EXPECT_FALSE(Up()) << "declining a purchase still closes the popup";
}

TEST_F(GenericPopupScreenTest, ASkillUnlockedPopupForNoSkillIsAnEmptyNotice) {
  // The jump text exists, so an empty message shows that None does not fall back to the term of a
  // real skill.
  platform::Localisation::SetTranslation("UI/PopUp/JumpTraitUnlocked", "Jump unlocked!");
  popup->SetupTraitUnlockedPopup(cTraitsUpgradeData::eTraitUnlock::None);
  EXPECT_EQ(popup->m_MiddleText->text(), "");
  EXPECT_TRUE(Shown(popup->m_OkButton));
}

TEST_F(GenericPopupScreenTest, ATextOnlyPopupShowsNoItemWhateverItsRecordNames) {
  // Leaves the stars switched on from an earlier popup, so the text-only one has to turn them off
  // and not merely leave them alone.
  popup->SetupRateMe();
  popup->OnResponseButtonPressed(true);
  Frames(1.0f);
  // The record names Stars, but the Text layout has no place for an item and wins.
  popup->SetupGeneric("Only words", nullptr, {}, {}, ePopupText::Text, ePopupItem::Stars, ePopupButtons::Ok);
  EXPECT_FALSE(Shown(popup->m_StarsHolder));
  EXPECT_FALSE(Shown(popup->m_SurgePointsHolder));
  EXPECT_FALSE(Shown(popup->m_GenericImageHolder));
  EXPECT_TRUE(Shown(popup->m_MiddleText));
  EXPECT_EQ(popup->m_MiddleText->text(), "Only words");
}

// Messages run from a word to a paragraph (a translation, a long kit name): every one
// stays inside its label, which lies inside the panel.
TEST_F(GenericPopupScreenTest, ALongMessageWrapsAndShrinksToStayInsideThePanel) {
  const std::string paragraph =
      "You've collected Surge Points! You can spend Surge Points to improve your skills or buy new kits. "
      "Skills make every run easier: jump over tackles, truck through defenders, spin away from them and "
      "surge past everybody on the field. Kits show your team's colours to the whole league.";
  // Both message labels are measured against the panel that holds the middle one.
  const auto panel = popup->m_MiddleText->transform().parent()->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
  for (ePopupText layout : {ePopupText::Text, ePopupText::TextAndItem}) {
    SCOPED_TRACE(static_cast<int>(layout));
    popup->SetupGeneric(paragraph, nullptr, {}, {}, layout, ePopupItem::Stars, ePopupButtons::Ok);
    // The message goes to the middle label when it stands alone and to the top label when an item
    // is shown with it.
    engine::Text* label = layout == ePopupText::Text ? popup->m_MiddleText : popup->m_TopText;
    const engine::UIRect rect = label->rect();
    EXPECT_GE(rect.min.x, panel.min.x);
    EXPECT_LE(rect.max().x, panel.max().x);
    // The size the wrapped text needs at the font size in use; it has to fit the label both across
    // and down.
    const glm::vec2 size = label->preferredSize();
    EXPECT_LE(size.x, rect.size.x);
    EXPECT_LE(size.y, rect.size.y);
    // Shrinking has a floor: the text must fit without going below the smallest message size.
    EXPECT_GE(label->fontSizeUsed(), cGenericPopupScreen::kMessageMinFontSize);
    popup->OnResponseButtonPressed(true);
    Frames(1.0f);
  }
}

TEST_F(GenericPopupScreenTest, GenericPopupsRunTheCallbackOfTheirAnswer) {
  int yes = 0, no = 0;
  popup->SetupGeneric("Go on?", nullptr, [&] { ++yes; }, [&] { ++no; }, ePopupText::Text, ePopupItem::None,
                      ePopupButtons::YesNO);
  popup->OnResponseButtonPressed(false);
  Frames(1.0f);
  // Here only the yes answer has a callback; the no side is null and has to be tolerated.
  popup->SetupRequireTraitLevelPopup("Upgrade first", eTrait::TRUCK, [&] { ++yes; }, nullptr);
  EXPECT_TRUE(Shown(popup->m_GenericImageHolder));
  popup->OnResponseButtonPressed(false);  // no callback for this answer: it only closes
  Frames(1.0f);
  // Both popups were declined, so yes never ran, and no ran once, for the first popup only.
  EXPECT_EQ(yes, 0);
  EXPECT_EQ(no, 1);
  EXPECT_FALSE(Up());
}

TEST_F(GenericPopupScreenTest, AnswerWithoutAPopupOnlyHidesThePage) {
  // Nothing was set up, so there is neither a callback nor a queued popup to go on to.
  popup->OnResponseButtonPressed(true);
  EXPECT_FALSE(Up());
}

class PopupManagerTest : public PageHarness {};

TEST_F(PopupManagerTest, AStrayHideIsLoggedAndLeavesTheShownPopupUp) {
  cPopupManager* popups = nullptr;
  // The manager is created inside this call, so the pointer is null until it returns.
  StartPages({Entry(P::RATE_ME_SCREEN), Entry(P::ALLOW_NOTIFICATIONS_SCREEN)},
             [&] { popups = engine::GameObject::Create("PopupManager")->AddComponent<cPopupManager>(); });
  EXPECT_TRUE(popups->TryShowPopup(cPopupManager::ePopup::RATE_ME_SCREEN_TITLE));
  // False is returned both for a popup that is already up and for one put in the queue, so it does
  // not tell a caller which of the two happened.
  EXPECT_FALSE(popups->TryShowPopup(cPopupManager::ePopup::RATE_ME_SCREEN_TITLE)) << "already up";
  EXPECT_FALSE(popups->TryShowPopup(cPopupManager::ePopup::ALLOW_NOTIFICATIONS_SCREEN)) << "queued";
  EXPECT_TRUE(manager->IsPageActive(P::RATE_ME_SCREEN));

  // This popup was never shown. If hiding it moved the queue on, the notifications popup would be
  // brought up while the rate popup is still there.
  popups->HidePopup(cPopupManager::ePopup::OFFER_WALL_GEMS);
  EXPECT_THAT(log.Texts(), Contains("Trying to hide popup OFFER_WALL_GEMS, but it's not being shown!"));
  // The queued popup cannot come up over the one still shown.
  EXPECT_TRUE(popups->IsPopupShown(cPopupManager::ePopup::RATE_ME_SCREEN_TITLE));

  // Hiding the popup that is up brings in the queued one within the same call; no frame is stepped
  // before the checks.
  popups->HidePopup(cPopupManager::ePopup::RATE_ME_SCREEN_TITLE);
  EXPECT_TRUE(popups->IsPopupShown(cPopupManager::ePopup::ALLOW_NOTIFICATIONS_SCREEN));
  EXPECT_TRUE(manager->IsPageActive(P::ALLOW_NOTIFICATIONS_SCREEN));
}

}  // namespace
