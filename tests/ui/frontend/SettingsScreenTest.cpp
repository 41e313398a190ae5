// The settings page: its switches show and flip the player's flags and tell the
// managers, the quality follows the last mark pressed, and a phone without a motor
// loses the haptics row.
#include "FrontEndFixture.h"

#include "engine/PlayerPrefs.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/render/Text.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/quality/HapticTap.h"
#include "presentation/quality/cQualityManager.h"
#include "run/runner/cPlayerController.h"
#include "run/runner/cPlayerManager.h"
#include "ui/cButton.h"
#include "social/cSocialPlayerManager.h"
#include "engine/render/Texture2D.h"
#include "ui/frontend/cSettingsScreen.h"
#include "ui/widgets/cSwitchToggle.h"

#include <functional>

namespace {

using Q = cQualityManager::eQuality;
using Player = cSaveDataComponent_Player;

// Shared by the plain tests and, through `SettingsSwitch`, by the parameterised ones, so both open
// the page and count toggle sounds in the same way.
class SettingsScreenTest : public FrontEndFixture {
protected:
  // Goes through the button action and not a direct show of the page, then waits out the
  // transition, since the switches take no click before it ends. The wait is checked with EXPECT
  // because a function that returns a value cannot use ASSERT, so a failed wait still returns
  // whatever component is found.
  cSettingsScreen* Open() {
    cButton::PerformAction(cButton::eButton::SETTINGS_SCREEN_ENTER, S::NONE, "test");
    EXPECT_TRUE(FullyIn(P::SETTINGS_SCREEN));
    return ScreenOf<cSettingsScreen>(P::SETTINGS_SCREEN);
  }
  // Counts the "UI_TOGGLE" lines among the captured sounds. Other sounds are skipped, so the count
  // stands for accepted presses only.
  static size_t Toggles(const TraceCapture& trace) {
    size_t n = 0;
    for (const auto& l : trace.OfKind("sound"))
      if (l["name"] == "UI_TOGGLE") ++n;
    return n;
  }
};

TEST_F(SettingsScreenTest, TheSwitchesShowTheStoredFlagsWhenThePageComesOn) {
  // The stored flags mean "disabled", so a switch shows the opposite: true here gives `m_bState`
  // false for music and tilt, while the flags left alone give true for effects, voice and haptics.
  // They are stored before the page opens because it reads them as it comes on.
  Record().SetPlayerSetting(Player::PLAYER_HAS_DISBLED_AUDIO, true);
  Record().SetPlayerSetting(Player::PLAYER_HAS_DISABLED_TILT, true);
  cSettingsScreen* settings = Open();
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->m_MusicToggle->m_bState);
  EXPECT_TRUE(settings->m_SFXToggle->m_bState);
  EXPECT_TRUE(settings->m_VOToggle->m_bState);
  EXPECT_FALSE(settings->m_TiltToggle->m_bState);
  EXPECT_TRUE(settings->m_HapticToggle->m_bState);
  EXPECT_EQ(settings->m_TiltToggle->m_LabelText->text(), "OFF");
  EXPECT_EQ(settings->m_GooglePlayButtonText->text(), "Log In") << "no game service is signed in";
}

// The switch is named by a pointer to member and the manager is asked through a callable, because
// the rows are built before a test has booted its game. Both are resolved inside the test, once
// the screen and the managers exist.
struct SwitchCase {
  const char* name;
  int setting;
  cSwitchToggle* cSettingsScreen::*toggle;
  std::function<bool()> managerSaysOn;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SettingsSwitch : public SettingsScreenTest, public ::testing::WithParamInterface<SwitchCase> {};

// Presses one switch twice from its default of on. The first press stores true, as the flag means
// "disabled", and turns both the switch and its manager off. The second brings the flag and the
// manager back, which shows that a press flips the state and does not just set it.
TEST_P(SettingsSwitch, EachPressFlipsTheFlagAnimatesTheSwitchAndTellsItsManager) {
  const SwitchCase& c = GetParam();
  cSettingsScreen* settings = Open();
  cSwitchToggle* toggle = settings->*c.toggle;
  TraceCapture trace;
  ASSERT_TRUE(Click(toggle));
  EXPECT_TRUE(Record().GetPlayerSetting(c.setting)) << "switched off";
  EXPECT_FALSE(toggle->m_bState);
  EXPECT_FALSE(c.managerSaysOn());
  EXPECT_EQ(Toggles(trace), 1u);
  // Read before any frame has run after the click. The knob is moved by an animation, so it needs
  // the ten frames below to show a change.
  const float knobBefore = toggle->m_NobTransform->anchoredPosition.x;
  game.Frames(10);
  EXPECT_LT(toggle->m_NobTransform->anchoredPosition.x, knobBefore) << "the knob slides to the off side";
  ASSERT_TRUE(Click(toggle));
  EXPECT_FALSE(Record().GetPlayerSetting(c.setting)) << "and on again";
  EXPECT_TRUE(c.managerSaysOn());
}

// Each name becomes the end of a test name, so it has to be unique and made of letters, digits or
// underscores. Tilt is read from the player controller and haptics from `HapticTap`, while the
// other three ask the audio manager.
INSTANTIATE_TEST_SUITE_P(
    Switches, SettingsSwitch,
    ::testing::Values(
        SwitchCase{"Music", Player::PLAYER_HAS_DISBLED_AUDIO, &cSettingsScreen::m_MusicToggle,
                   [] { return Main::AudioManager->IsMusicEnabled(); }},
        SwitchCase{"Effects", Player::PLAYER_HAS_DISBLED_SFX, &cSettingsScreen::m_SFXToggle,
                   [] { return Main::AudioManager->IsAudioEnabled(); }},
        SwitchCase{"Voice", Player::PLAYER_HAS_DISABLED_VO, &cSettingsScreen::m_VOToggle,
                   [] { return Main::AudioManager->IsVOEnabled(); }},
        SwitchCase{"Tilt", Player::PLAYER_HAS_DISABLED_TILT, &cSettingsScreen::m_TiltToggle,
                   [] { return Main::PlayerManager->m_PlayerController->m_bTiltEnabled; }},
        SwitchCase{"Haptics", Player::PLAYER_HAS_DISABLED_HAPTIC, &cSettingsScreen::m_HapticToggle,
                   [] { return HapticTap::Instance()->GetWantUseHaptic(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsScreenTest, TheQualityFollowsTheLastMarkATenthOfASecondLater) {
  cSettingsScreen* settings = Open();
  const Q start = Main::QualityManager->GetQualityLevel();
  ASSERT_EQ(start, Q::HIGH) << "the desktop rates as a strong phone";
  TraceCapture trace;
  // Mark 2 stands for HIGH, the level in force, so the press is dropped before it makes a sound or
  // starts the timer.
  settings->OnQualityButtonPressed(2);
  EXPECT_EQ(Toggles(trace), 0u) << "the mark of the current level does nothing";
  EXPECT_FALSE(settings->m_SettingsSwitchTimer);

  ASSERT_TRUE(Click(settings->m_MediumQualityNobPosition));
  // Two frames pass so that the first choice is already waiting when the second arrives, but is
  // not yet applied.
  game.Frames(2);
  ASSERT_TRUE(Click(settings->m_LowQualityNobPosition));
  EXPECT_EQ(settings->m_QualitySliderNob->anchoredPosition, settings->m_LowQualityNobPosition->anchoredPosition)
      << "the knob moves at once";
  EXPECT_EQ(Main::QualityManager->GetQualityLevel(), start) << "the level waits";
  // Eight frames outlast the wait that the LOW press started. MEDIUM must never show up in the
  // trace, although ten frames have passed since its press.
  game.Frames(8);
  const auto applied = trace.OfKind("quality");
  ASSERT_EQ(applied.size(), 1u) << "the second press replaced the first";
  EXPECT_EQ(applied[0]["level"], "LOW");
  EXPECT_EQ(Main::QualityManager->GetQualityLevel(), Q::LOW);
  // LOW is stored as 0, so the fallback of -1 tells a saved LOW from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(cQualityManager::kQualityLevelKey, -1), 0);
  // Both presses sounded, though only one change of level came of them: the sound belongs to the
  // press and not to the change.
  EXPECT_EQ(Toggles(trace), 2u);
}

TEST_F(SettingsScreenTest, LeavingWithASwitchPendingDropsIt) {
  cSettingsScreen* settings = Open();
  TraceCapture trace;
  ASSERT_TRUE(Click(settings->m_LowQualityNobPosition));
  // Switching the content off and on drops the waiting choice and sets the knob back to the level
  // in force, which is still HIGH.
  ContentComesOnAgain(P::SETTINGS_SCREEN);
  // Longer than the eight frames that were enough for a change to be applied above, so an empty
  // trace means the choice was dropped and is not merely late.
  game.Frames(12);
  EXPECT_TRUE(trace.OfKind("quality").empty());
  EXPECT_EQ(settings->m_QualitySliderNob->anchoredPosition, settings->m_HighQualityNobPosition->anchoredPosition);
}

TEST_F(SettingsScreenTest, APhoneWithoutAMotorHidesTheHapticsRowAndTheSwitchOnlyLogs) {
  // Set before the page opens, since the row and the scroll height are settled as it comes on.
  HapticTap::Instance()->m_bUseHapticFeedback = false;
  cSettingsScreen* settings = Open();
  EXPECT_FALSE(settings->m_HapticLayout->gameObject().activeSelf());
  const float row = settings->m_HapticLayout->preferredHeight;
  EXPECT_GT(row, 0.0f);
  // The scroll content gives up just the height of the hidden row. The height is measured from the
  // stored original, so hiding and showing the row does not add up, and the full height is back at
  // the end of the test.
  EXPECT_FLOAT_EQ(settings->m_ScrollRect->content->sizeDelta.y, settings->m_OriginalScrollHeight - row);
  // The handler is called directly because its row is hidden. It must leave the saved flag
  // untouched and only write the log line.
  settings->OnHapticToggleButtonPressed();
  EXPECT_FALSE(Record().GetPlayerSetting(Player::PLAYER_HAS_DISABLED_HAPTIC));
  EXPECT_TRUE(game.Logged("info: [Settings] KQV: Haptic toggle not responding, because Haptic is not supported."));

  HapticTap::Instance()->m_bUseHapticFeedback = true;
  ContentComesOnAgain(P::SETTINGS_SCREEN);
  EXPECT_TRUE(settings->m_HapticLayout->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(settings->m_ScrollRect->content->sizeDelta.y, settings->m_OriginalScrollHeight);
}

TEST_F(SettingsScreenTest, TheSwitchesAreDeadWhileThePageComesIn) {
  cButton::PerformAction(cButton::eButton::SETTINGS_SCREEN_ENTER, S::NONE, "test");
  // Only two frames, so the page is still on its way in. The assertion below makes sure of that,
  // as otherwise a refused click would prove nothing about the transition.
  game.Frames(2);
  cSettingsScreen* settings = ScreenOf<cSettingsScreen>(P::SETTINGS_SCREEN);
  ASSERT_TRUE(Main::UIManager->TryGetPage(P::SETTINGS_SCREEN)->IsInTransition());
  EXPECT_FALSE(Click(settings->m_TiltToggle));
  EXPECT_FALSE(Record().GetPlayerSetting(Player::PLAYER_HAS_DISABLED_TILT));
}

}  // namespace

namespace {

// The game-service button signs the module's scripted account in and out; the label
// follows on its next refresh, and Me carries the native identity with its picture.
TEST_F(SettingsScreenTest, TheGameServiceButtonSignsInAndOutThroughTheModule) {
  cSettingsScreen* settings = Open();
  ASSERT_NE(settings, nullptr);
  TraceCapture trace;
  ASSERT_TRUE(Click(settings->m_GooglePlayButton));
  game.Frames(30);
  EXPECT_EQ(settings->m_GooglePlayButtonText->text(), "Log Out");
  const auto& me = Main::SocialPlayerManager->GetMe();
  EXPECT_EQ(me->GetId(SOCIAL_NATIVE), "g07734");
  EXPECT_EQ(me->GetFullName(SOCIAL_NATIVE), "Rookie Runner");
  SocialTexture picture;
  ASSERT_TRUE(me->GetAvatar(SOCIAL_NATIVE, picture));
  EXPECT_EQ(picture->width(), 16);
  // Asked for between the two clicks, while the account is signed in, so that its call lands
  // between sign-in and sign-out in the order checked below.
  cButton::PerformAction(cButton::eButton::SHOW_LEADERBOARDS, S::NONE, "test");
  ASSERT_TRUE(Click(settings->m_GooglePlayButton));
  game.Frames(30);
  EXPECT_EQ(settings->m_GooglePlayButtonText->text(), "Log In");
  std::vector<std::string> calls;
  for (const auto& line : trace.OfKind("gpgs")) calls.push_back(line["call"]);
  EXPECT_EQ(calls, (std::vector<std::string>{"StartSignIn", "StartLeaderboardActivity", "StartSignOut"}));
  // Index 1 is the second call of that order, the leaderboard one.
  EXPECT_EQ(trace.OfKind("gpgs")[1]["leaderboard"], "touchdown_runner_main");
  EXPECT_EQ(trace.OfKind("activity_started").size(), 1u);
}

}  // namespace
