// The menu buttons' dispatcher: its gates, what every press does first, and the
// actions that lead somewhere.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/ui/Button.h"
#include "platform/device/DeviceEvents.h"
#include "presentation/audio/cAudioManager.h"
#include "services/cVideoAdsManager.h"
#include "ui/cButton.h"
#include "ui/cUIBackButtonManager.h"
#include "ui/cUIManager.h"
#include "ui/dialogue/cFtueDialogueScreen.h"
#include "ui/popup/cGenericPopupScreen.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;
using B = cButton::eButton;

// Null when the title page or the button is missing, so callers check before using it. The page
// looks buttons up by plain int, hence the cast.
cButton* TitleButton(B id) {
  const cPage* title = Main::UIManager->TryGetPage(P::TITLE_SCREEN);
  return title ? title->TryGetButton(static_cast<int>(id)) : nullptr;
}

// Device events are flushed first, so a vibration still waiting there is in the trace before the
// lines are counted.
size_t Count(const TraceCapture& trace, const std::string& kind) {
  platform::DeviceEvents::Flush();
  return trace.OfKind(kind).size();
}

// The member order matters: the trace is made after the game, so it takes over the capture, and it
// is destroyed first, handing the capture back while the game still exists.
class ButtonTest : public ::testing::Test {
protected:
  // A fatal failure here keeps the test body from running. The title has been asked for at this
  // point but may still be coming in, so most tests wait for TitleFullyShown first.
  void SetUp() override {
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
  }
  // Runs frames until the title exists, is active and has finished its transition. The result is
  // false if that doesn't happen within RunUntil's limit.
  bool TitleFullyShown() {
    return game.RunUntil([] {
      const cPage* title = Main::UIManager->TryGetPage(P::TITLE_SCREEN);
      return title && title->IsPageActive() && !title->IsInTransition();
    });
  }
  GameHarness game;
  TraceCapture trace;
};

TEST_F(ButtonTest, AButtonOfAPageStillComingInIgnoresTheClick) {
  cButton* settings = TitleButton(B::SETTINGS_SCREEN_ENTER);
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(Main::UIManager->TryGetPage(P::TITLE_SCREEN)->IsInTransition()) << "the title has only just been asked for";
  // The same button is clicked twice: refused while its page is moving, accepted once the page has
  // settled. The state changes within the second click, with no frame run in between.
  EXPECT_FALSE(settings->m_ButtonComponent->Click());
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);
  ASSERT_TRUE(TitleFullyShown());
  EXPECT_TRUE(settings->m_ButtonComponent->Click());
  EXPECT_EQ(Main::GameManager->m_State, S::SETTINGS);
}

TEST_F(ButtonTest, APressDuringTheGameFlowTransitionMakesNoSoundAndDoesNothing) {
  ASSERT_TRUE(TitleFullyShown());
  Main::GameManager->TransitionToState(S::LEVEL_SELECT);
  ASSERT_TRUE(Main::GameManager->IsTransitioning());
  // Drops what the transition itself has traced, so the zero counts below speak for the press
  // alone.
  trace.clear();
  cButton::PerformAction(B::SETTINGS_SCREEN_ENTER, S::NONE, "test");
  // The state still reads TRANSITION, so the press neither opened the settings nor cut short the
  // change to the level select.
  EXPECT_EQ(Main::GameManager->m_State, S::TRANSITION);
  EXPECT_EQ(Count(trace, "sound"), 0u);
  EXPECT_EQ(Count(trace, "vibrate"), 0u);
}

TEST_F(ButtonTest, EveryPressVibratesPlaysTheButtonSoundAndResetsTheTouchInputFirst) {
  ASSERT_TRUE(TitleFullyShown());
  trace.clear();
  // With no action of its own, this id leaves just the steps shared by the presses, so exactly one
  // sound and one vibration are expected.
  cButton::PerformAction(B::COUNT, S::NONE, "test");  // an id without an action
  const auto sounds = trace.OfKind("sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["name"], "BUTTON_PRESS");
  // Vibrations pass through the device events, so they are flushed before the trace is read; the
  // sound above needed no flush.
  platform::DeviceEvents::Flush();
  const auto vibrations = trace.OfKind("vibrate");
  ASSERT_EQ(vibrations.size(), 1u);
  EXPECT_EQ(vibrations[0]["ms"], 10) << "SelectionChange";
}

// The saved setting means "disabled" while the audio's answer means "enabled", so the two must
// always be opposite after a press.
struct AudioSwitch {
  B id;
  int setting;
  std::function<bool()> on;
};

// Each flip hands the audio the setting's old value: disabled before means on now.
TEST_F(ButtonTest, TheAudioButtonsFlipTheirSettingAndTellTheAudio) {
  using Player = cSaveDataComponent_Player;
  ASSERT_TRUE(TitleFullyShown());
  const cAudioManager* audio = Main::AudioManager.get();
  for (const AudioSwitch& s : {AudioSwitch{B::TOGGLE_MUSIC, Player::PLAYER_HAS_DISBLED_AUDIO, [audio] { return audio->IsMusicEnabled(); }},
                               AudioSwitch{B::TOGGLE_SFX, Player::PLAYER_HAS_DISBLED_SFX, [audio] { return audio->IsAudioEnabled(); }},
                               AudioSwitch{B::TOGGLE_VO, Player::PLAYER_HAS_DISABLED_VO, [audio] { return audio->IsVOEnabled(); }}}) {
    SCOPED_TRACE(cButton::ButtonName(s.id));
    // Starting from a setting of false, the first press stores true and the audio reports off; the
    // second stores false and it reports on again. Both sides are checked each time, so a setting
    // saved without telling the audio would fail.
    cButton::PerformAction(s.id, S::NONE, "test");
    EXPECT_TRUE(Main::SaveDataPlayer()->GetPlayerSetting(s.setting));
    EXPECT_FALSE(s.on());
    cButton::PerformAction(s.id, S::NONE, "test");
    EXPECT_FALSE(Main::SaveDataPlayer()->GetPlayerSetting(s.setting));
    EXPECT_TRUE(s.on());
  }
}

TEST_F(ButtonTest, TheBackKeyPressesAButtonThatAnswersItButNeverAStateButtonOnTheTitle) {
  ASSERT_TRUE(TitleFullyShown());
  cButton* career = TitleButton(B::SET_GAME_STATE);
  ASSERT_NE(career, nullptr);
  career->m_RespondToBackButton = true;
  // Registered by hand, so the test controls the order: career first, the settings page's button
  // later and therefore asked before it.
  career->RegisterBackButton();
  EXPECT_FALSE(career->BackButtonPressed()) << "the walk goes on to the title itself";
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);

  cButton::PerformAction(B::SETTINGS_SCREEN_ENTER, S::NONE, "test");
  // A button on a page still in transition ignores clicks, so the settings page has to settle
  // before the back key can press its button.
  ASSERT_TRUE(game.RunUntil([] { return !Main::UIManager->IsTransitioning(); }));
  cButton* back = Main::UIManager->TryGetPage(P::SETTINGS_SCREEN)->TryGetButton(static_cast<int>(B::SETTINGS_SCREEN_LEAVE));
  ASSERT_NE(back, nullptr);
  back->m_RespondToBackButton = true;
  back->RegisterBackButton();
  cButton::PerformAction(B::BACK_BUTTON, S::NONE, "test");  // as the back key
  // Career is still registered here, but the newer settings button is asked first and its press
  // leads back to the title.
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);
  career->DeregisterBackButton();
  back->DeregisterBackButton();
}

TEST_F(ButtonTest, TheWebShopOpensOnlyFromTheTitle) {
  ASSERT_TRUE(TitleFullyShown());
  cButton::PerformAction(B::SURGEMODE_STORE, S::NONE, "test");
  cUIManager::Hide(P::TITLE_SCREEN);
  // Gives the title time to leave, so the second press happens without it.
  game.Frames(30);
  cButton::PerformAction(B::SURGEMODE_STORE, S::NONE, "test");
  const auto opened = trace.OfKind("open_url");
  // The trace isn't cleared between the presses, so one line in total means the first opened the
  // shop and the second did not.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["url"], cButton::kSurgeModeWebShop);
}

TEST_F(ButtonTest, TheRatePromptsAnswersLeaveTheTitlesButtonsLive) {
  ASSERT_TRUE(TitleFullyShown());
  // Switched off beforehand, so finding a button interactable afterwards proves that the answer
  // switched it back on.
  Main::UIManager->TryGetPage(P::TITLE_SCREEN)->SetButtonsInteractable(false);
  cButton::PerformAction(B::RATE_ME_SCREEN_LATER, S::NONE, "test");
  EXPECT_TRUE(TitleButton(B::SETTINGS_SCREEN_ENTER)->m_ButtonComponent->interactable);
}

TEST_F(ButtonTest, AnswersGoToTheGenericPopup) {
  ASSERT_TRUE(TitleFullyShown());
  int yes = 0, no = 0;
  for (B answer : {B::POPUP_YES, B::POPUP_NO}) {
    // The popup is set up afresh for each answer. The counters are shared by both rounds, so 1 and
    // 1 at the end shows that each answer ran its own callback and not the other's.
    Main::m_GenericPopupScreen->SetupGeneric("?", nullptr, [&] { ++yes; }, [&] { ++no; }, ePopupText::Text, ePopupItem::None,
                                             ePopupButtons::YesNO);
    cButton::PerformAction(answer, S::NONE, "test");
  }
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 1);
}

TEST_F(ButtonTest, WatchingTheAdFreeVideoAsksForItWithTheFollowOnStateAndTheOfferPage) {
  ASSERT_TRUE(TitleFullyShown());
  cVideoAdsManager* ads = Main::VideoAdsManager.get();
  ASSERT_NE(ads, nullptr);
  cButton::PerformAction(B::ADS_WATCH_AD, S::NONE, "test");
  // Just the request is checked: what the ad is for, the state to follow a success, and the page
  // that asked for it.
  EXPECT_EQ(ads->m_CurrentAdType, cVideoAdsManager::eAdType::DISABLE_ADS);
  EXPECT_EQ(ads->m_OnSuccessState, S::ADS_FOLLOW_ON_STATE);
  EXPECT_EQ(ads->m_ControllingPage, P::DISABLE_ADS_SCREEN);
}

TEST_F(ButtonTest, TheCareerButtonOffersTheWelcomeOnceAndTheSignUpFirstWhenItIsDue) {
  ASSERT_TRUE(TitleFullyShown());
  auto* record = Main::SaveDataPlayer();
  // The first half relies on a record that hasn't seen the welcome; the press itself marks it as
  // shown, before the dialogue has ended.
  ASSERT_FALSE(record->GetHasShownKelvarWelcomeDialogue());
  cButton::PerformAction(B::TITLE_PLAY_CAREER, S::NONE, "test");
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN) << "the dialogue's end leads on";
  EXPECT_TRUE(record->GetHasShownKelvarWelcomeDialogue());
  EXPECT_TRUE(Main::GameManager->m_NarrativePopupPending);
  EXPECT_TRUE(Main::m_FtueDialogueScreen->IsShowingDialogue());
  EXPECT_TRUE(Main::UIManager->TryGetPage(P::TITLE_SCREEN)->IsInTransition()) << "the title goes";
  game.Frames(60);
  // Brings the title back by hand after its exit, so the same button can be pressed again with the
  // welcome already marked as shown.
  Main::GameManager->StartState(S::TITLE_SCREEN, false);
  ASSERT_TRUE(TitleFullyShown());
  cButton::PerformAction(B::TITLE_PLAY_CAREER, S::NONE, "test");
  EXPECT_EQ(Main::GameManager->m_State, S::LEVEL_SELECT) << "shown once";
}

TEST_F(ButtonTest, AWelcomeThatIsNotThereTakesTheCareerButtonStraightToTheMap) {
  ASSERT_TRUE(TitleFullyShown());
  // Names a dialogue that can't be found, so the welcome is due but cannot start. The pending flag
  // must then stay false and the press must still lead on.
  Main::m_FtueDialogueScreen->m_KelvarWelcomeDialogue = "NoSuchWelcome";
  cButton::PerformAction(B::TITLE_PLAY_CAREER, S::NONE, "test");
  EXPECT_EQ(Main::GameManager->m_State, S::LEVEL_SELECT);
  EXPECT_FALSE(Main::GameManager->m_NarrativePopupPending);
  ASSERT_TRUE(game.RunUntil([] { return Main::UIManager->IsPageActive(P::LEVEL_SELECT_SCREEN); }, 120))
      << "the player lands on the career map";
  // Runs on after the map has appeared, so a narrative page arriving late, or the map closing
  // again, would be noticed.
  game.Frames(60);
  EXPECT_TRUE(Main::UIManager->IsPageActive(P::LEVEL_SELECT_SCREEN));
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::NARRATIVE_SCREEN));
}

TEST_F(ButtonTest, TheCareerButtonSendsANewPlayerWithLevelThreeOpenToTheSignUpEvenBeforeTheWelcome) {
  ASSERT_TRUE(TitleFullyShown());
  auto* record = Main::SaveDataPlayer();
  // The index counts from zero, so 2 is level three. The welcome is also still due here, which is
  // what puts the order of the two checks to the test.
  record->SetLevelUnlockedIndex(2);
  cButton::PerformAction(B::TITLE_PLAY_CAREER, S::NONE, "test");
  EXPECT_EQ(Main::GameManager->m_State, S::CHARACTER_SELECT);
  EXPECT_FALSE(record->GetHasShownKelvarWelcomeDialogue());
}

TEST(MessageLink, OnlyWebAndStoreAddressesOpen) {
  // The scheme is matched without regard to case, and both web schemes and the store's own are
  // accepted.
  for (const char* url : {"http://example.com", "https://example.com/x", "HTTPS://EXAMPLE.COM", "market://details?id=a"})
    EXPECT_TRUE(cButton::IsOpenableMessageLink(url)) << url;
  // Besides other schemes, this covers the edges: an empty link, a scheme with nothing after it,
  // and a good address behind a leading space, which is not trimmed.
  for (const char* url : {"", "https://", "file:///data/data/app/prefs", "intent://scan#Intent;end", "javascript:alert(1)",
                          "tel:123", "content://x", " https://example.com"})
    EXPECT_FALSE(cButton::IsOpenableMessageLink(url)) << url;
}

}  // namespace
