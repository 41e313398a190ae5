/*
 * Checks which move buttons the in-game HUD shows, and how its Surge bar and tutorial highlights
 * behave over time. The button rule is first tried alone through the static `MoveButtonsFor`, with
 * plain numbers and no HUD. The later tests work on the HUD from the fixture: they set the save
 * and the current level, call `Show()`, and read the state of the objects. That order matters,
 * because buttons and steering layout are chosen as the page comes in, so a later change needs a
 * `Hide()` and another `Show()`. Bar and highlights are then driven by direct calls and by letting
 * frames run.
 */
#include "HudFixture.h"

#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RectTransform.h"
#include "progression/cTraitsUpgradeData.h"

#include <gtest/gtest.h>

namespace hud_test {
namespace {

using Buttons = cGameplayScreen::sMoveButtons;
using Progress = cGameplayScreen::sPlayerProgress;

// Unlock levels for the rule cases: sprint from level 2, juke from level 8 (level numbers).
// The shipped juke is 0, from the start (below).
constexpr int kSprint = 2, kJuke = 8;

// Both structs are filled by position, so the order of the values carries their meaning. The order
// is written out above the table of cases.
struct ButtonCase {
  const char* name;
  Progress progress;
  Buttons shown;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class MoveButtonRules : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(MoveButtonRules, ShowTheControlsThePlayerHasEarned) {
  const ButtonCase& c = GetParam();
  // Sprint and juke show when the unlocked index has reached the unlock level, when that level has
  // stars, or while the level just below that index is played. With sprint at 2, current index 1
  // shows it, current index 2 with unlocked index 1 does not, and unlocked index 2 shows it even
  // on index 0. The skills need a tier of 0 or more, with -1 meaning none.
  EXPECT_EQ(cGameplayScreen::MoveButtonsFor(c.progress, kSprint, kJuke), c.shown);
}

// Progress: jump, truck, spin, Surge tiers; unlocked level index; stars of the level whose
// index is the sprint (juke) unlock level; the current level index.
// Shown: jump, truck, spin, sprint, juke, showboat, Surge.
INSTANTIATE_TEST_SUITE_P(
    Hud, MoveButtonRules,
    ::testing::Values(
        ButtonCase{"NewCareerOnLevelOneHasOnlyShowboat", {-1, -1, -1, -1, 0, 0, 0, 0},
                   {false, false, false, false, false, true, false}},
        ButtonCase{"TheSprintUnlockLevelShowsSprintWhileItIsPlayed", {-1, -1, -1, -1, 1, 0, 0, 1},
                   {false, false, false, true, false, true, false}},
        ButtonCase{"TheJukeUnlockLevelShowsJukeWhileItIsPlayed", {-1, -1, -1, -1, 0, 0, 0, 7},
                   {false, false, false, false, true, true, false}},
        ButtonCase{"OneLevelPastTheUnlockLevelStillHidesIt", {-1, -1, -1, -1, 1, 0, 0, 2},
                   {false, false, false, false, false, true, false}},
        ButtonCase{"AnUnlockedIndexAtTheUnlockLevelShowsItOnEveryLevel", {-1, -1, -1, -1, 2, 0, 0, 0},
                   {false, false, false, true, false, true, false}},
        ButtonCase{"StarsOnTheUnlockLevelIndexShowItEvenWhenLockedBehind", {-1, -1, -1, -1, 0, 1, 3, 0},
                   {false, false, false, true, true, true, false}},
        ButtonCase{"TierZeroSkillsShowTheirButtons", {0, 0, 0, 0, 0, 0, 0, 0},
                   {true, true, true, false, false, true, true}},
        ButtonCase{"EachSkillFollowsItsOwnTier", {0, -1, 2, -1, 0, 0, 0, 0},
                   {true, false, true, false, false, true, false}},
        ButtonCase{"TheLastLevelOfAFullCareerShowsEverything", {6, 6, 6, 6, 79, 3, 3, 79},
                   {true, true, true, true, true, true, true}}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// An unlocked index of 0 already reaches an unlock level of 0, so juke shows whatever level is
// played. Sprint keeps its level of 2 as a contrast: it would show at index 1, which is not among
// the three tried, so it is expected off each time.
TEST(MoveButtonRule, AnUnlockLevelOfZeroShowsTheControlOnEveryLevelFromTheStart) {
  for (int current : {0, 7, 79}) {
    const Progress newCareer{-1, -1, -1, -1, 0, 0, 0, current};
    const Buttons shown = cGameplayScreen::MoveButtonsFor(newCareer, kSprint, 0);
    EXPECT_TRUE(shown.juke) << "level index " << current;
    EXPECT_EQ(shown.sprint, current == kSprint - 1) << "level index " << current;
  }
}

class GameplayScreenTest : public HudFixture {};

TEST_F(GameplayScreenTest, ANewCareersFirstRunHasTheJukeAndJumpButtonsByTheShippedTable) {
  auto& player = Player();
  // A tier of -1 is below the first one, so none of these skills is earned in the save.
  player.m_nSurgeModeTraitTier = player.m_nTruckTraitTier = player.m_nJumpTraitTier = player.m_nSpinTraitTier = -1;
  player.SetLevelUnlockedIndex(0);
  const auto shipped = cTraitsUpgradeData::Load();
  shipped->Initialize();  // as the career map and the run's player manager do
  // Replaces the fixture's table before the page is shown, so the unlock levels come from the
  // shipped data and not from the test constants.
  players->m_TraitUpgradeData = shipped;
  levels->m_iCurrentLevelIndex = 0;
  Show();
  // Up although the saved jump tier is -1, so it is not the save that grants it.
  EXPECT_TRUE(hud->m_JumpButton->activeSelf());
  EXPECT_TRUE(hud->m_JukeLButton->activeSelf());
  EXPECT_TRUE(hud->m_JukeRButton->activeSelf());
  EXPECT_FALSE(hud->m_SprintButton->activeSelf()) << "sprint still comes on level 2";
  EXPECT_FALSE(hud->m_TruckButton->activeSelf());
  EXPECT_FALSE(hud->m_SpinLButton->activeSelf());
  EXPECT_FALSE(hud->m_SurgeButton->activeSelf());
}

TEST_F(GameplayScreenTest, ShowingThePageSetsEachButtonPairAndTheLayoutFromTheSave) {
  auto& player = Player();
  player.SetJumpTier(0);
  player.SetSpinTier(0);
  // Index 7 is level number 8, the level that unlocks juke, so both juke buttons show while it is
  // played. Sprint stays hidden there, as neither the current level nor the progress reaches its
  // own rule.
  levels->m_iCurrentLevelIndex = kJuke - 1;
  Show();
  EXPECT_TRUE(hud->m_TiltLayout->activeSelf()) << "tilt steering is on by default";
  EXPECT_FALSE(hud->m_TouchLayout->activeSelf());
  EXPECT_TRUE(hud->m_JumpButton->activeSelf());
  EXPECT_TRUE(hud->m_SpinLButton->activeSelf());
  EXPECT_TRUE(hud->m_SpinRButton->activeSelf());
  EXPECT_TRUE(hud->m_JukeLButton->activeSelf());
  EXPECT_TRUE(hud->m_JukeRButton->activeSelf());
  EXPECT_FALSE(hud->m_TruckButton->activeSelf());
  EXPECT_FALSE(hud->m_SprintButton->activeSelf());
  EXPECT_FALSE(hud->m_SurgeButton->activeSelf());
  // Coming in switches off the highlights that nobody has asked for. The null check comes first
  // because each entry is used straight away.
  for (engine::Animation* highlight : hud->m_FTUEAnims) {
    ASSERT_NE(highlight, nullptr);
    EXPECT_FALSE(highlight->gameObject().activeSelf());
  }
  EXPECT_EQ(hud->m_FTUEAnims.size(), 9u);

  Hide();
  // Changed while the page is off, since the layout is picked on the way in. The flag means
  // "disabled", so true brings up the touch layout.
  player.SetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_DISABLED_TILT, true);
  Show();
  EXPECT_TRUE(hud->m_TouchLayout->activeSelf());
  EXPECT_FALSE(hud->m_TiltLayout->activeSelf());
}

// First gets the sprint button up on level index 1, then removes the level object and picks an
// index that would hide the button. It stays up, which shows that the page skips the button rule
// when there is no current level.
TEST_F(GameplayScreenTest, WithNoCurrentLevelTheButtonsKeepTheirVisibility) {
  levels->m_iCurrentLevelIndex = kSprint - 1;
  Show();
  ASSERT_TRUE(hud->m_SprintButton->activeSelf());
  Hide();
  levels->m_currentLevel.reset();
  levels->m_iCurrentLevelIndex = 0;  // level 1 would hide it
  Show();
  EXPECT_TRUE(hud->m_SprintButton->activeSelf());
}

TEST_F(GameplayScreenTest, TheSurgeBarDrainsToNoLessThanFiftyUnitsAndGoesAfterItsOutClip) {
  Show();
  auto* bar = hud->m_SurgeModeBar;
  // A fixed width keeps the expected numbers apart from the authored art.
  hud->m_fSurgeModeBarWidth = 300.0f;
  EXPECT_FALSE(hud->m_SurgeModeBarObject->activeSelf()) << "hidden when the page comes in";
  hud->ShowSurgeModeBar();
  EXPECT_TRUE(hud->m_SurgeModeBarObject->activeSelf());
  EXPECT_FLOAT_EQ(bar->sizeDelta.x, 300.0f);
  runner->m_bSurgeModeActive = true;
  runner->m_fSurgeModeTimer.SetDuration(10.0f);
  // Half of the ten seconds gone leaves half of the 300 units, 150. The frame that follows moves
  // the timer on a little, hence the tolerance.
  runner->m_fSurgeModeTimer.Update(5.0f);
  Frames(1);
  EXPECT_NEAR(bar->sizeDelta.x, 150.0f, 0.5f);
  // The frame above already added its own length, so it is taken off here to land on 9.9 seconds.
  // One percent of 300 would be 3 units, which the bar raises to its minimum of 50.
  runner->m_fSurgeModeTimer.Update(4.9f - engine::Time::deltaTime());
  Frames(1);
  // The percentage is the part elapsed, not the part left, so it grows while the bar shrinks.
  EXPECT_GT(runner->GetSurgeModePercentage(), 0.98f);
  EXPECT_FLOAT_EQ(bar->sizeDelta.x, 50.0f) << "99 % elapsed on a 300 bar is 50 units, not 3";

  runner->m_bSurgeModeActive = false;
  hud->HideSurgeModeBar();
  // Hiding sets the width to 0, below the minimum of 50: that minimum holds only while the bar
  // drains.
  EXPECT_FLOAT_EQ(bar->sizeDelta.x, 0.0f);
  EXPECT_TRUE(hud->m_SurgeModeBarObject->activeSelf()) << "while the out-clip plays";
  // Waits for the length of the out-clip plus a small margin, since the bar object is switched off
  // only when the clip is over.
  RunFor(hud->m_SurgeModeAnimation->GetState(hud->m_SurgeModeTransOut)->length + 0.05f);
  EXPECT_FALSE(hud->m_SurgeModeBarObject->activeSelf());
}

TEST_F(GameplayScreenTest, TheSurgeBarParticlesFollowTheElapsedFraction) {
  hud->m_SurgeModeBarOrbSizeMax = 6.4f;
  hud->m_SurgeModeBarGlintTxScaleMax = 8.0f;
  hud->m_SurgeModeBarGlintTxPosLerp = {1000.0f, 40.0f};
  hud->m_SurgeModeBarGlintLifetimeVelA = {1.0f, 0.2f};
  struct Case {
    float fraction, orbs, glintScale, glintX, glintVelocity;
  };
  // Each value runs straight from its start to its end. At 0.5 the orbs are at half of 6.4, the
  // glint scale is midway from 8 to 1 at 4.5, the position midway from 1000 to 40 at 520, and the
  // velocity midway from 1 to 0.2 at 0.6. A fraction of 1.5 gives the same as 1, so values past
  // the end are held there.
  for (const Case c : {Case{0.0f, 6.4f, 8.0f, 1000.0f, 1.0f}, Case{0.5f, 3.2f, 4.5f, 520.0f, 0.6f},
                       Case{1.0f, 0.0f, 1.0f, 40.0f, 0.2f}, Case{1.5f, 0.0f, 1.0f, 40.0f, 0.2f}}) {
    hud->UpdateSurgeModeBarParticles(c.fraction);
    EXPECT_NEAR(hud->m_SurgeModeBarOrbs->shapeScale.x, c.orbs, 1e-4f) << c.fraction;
    EXPECT_NEAR(hud->m_SurgeModeBarGlintsTx->transform().localScale().x, c.glintScale, 1e-4f) << c.fraction;
    EXPECT_NEAR(hud->m_SurgeModeBarGlintsTx->anchoredPosition.x, c.glintX, 1e-3f) << c.fraction;
    EXPECT_NEAR(hud->m_SurgeModeBarGlints->velocityOverLifetime.x, c.glintVelocity, 1e-4f) << c.fraction;
  }
}

TEST_F(GameplayScreenTest, HighlightsAddUpUntilHiddenAndTheHideFollowsTheLatestMode) {
  Show();
  hud->ShowFTUEButtons(eFTUEButton::JUKE);
  EXPECT_TRUE(hud->m_FTUEJukeLAnim->gameObject().activeSelf());
  EXPECT_TRUE(hud->m_FTUEJukeRAnim->gameObject().activeSelf());
  EXPECT_TRUE(hud->m_FTUEJukeLAnim->isPlaying());
  // The juke pair stays in the list and the timer's highlight joins it, which makes three. The
  // call also turns `m_bShowHideAnimObjects` off, and that one flag then decides how all three are
  // hidden.
  hud->ShowFTUEButtons(eFTUEButton::TIMER);
  ASSERT_EQ(hud->m_CurrentAnimations.size(), 3u);
  EXPECT_FALSE(hud->m_bShowHideAnimObjects);
  EXPECT_FALSE(hud->m_FTUETimerAnim->gameObject().activeSelf()) << "the timer's highlight is only played";
  EXPECT_TRUE(hud->m_FTUETimerAnim->isPlaying());

  hud->HideFTUEButtons();
  EXPECT_TRUE(hud->m_CurrentAnimations.empty());
  // Hidden by the timer's mode: played back to their first pose and stopped, not switched off.
  EXPECT_TRUE(hud->m_FTUEJukeLAnim->gameObject().activeSelf());
  EXPECT_FALSE(hud->m_FTUEJukeLAnim->isPlaying());
  EXPECT_FALSE(hud->m_FTUETimerAnim->isPlaying());
}

TEST_F(GameplayScreenTest, AnInvalidControlIsLoggedAndReplaysTheHighlightsAlreadyShown) {
  Show();
  hud->ShowFTUEButtons(eFTUEButton::JUMP);
  // Stopped by hand so that the replay can be seen. Without this the clip might still be playing
  // from the first call, and the last check would pass by itself.
  hud->m_FTUEJumpAnim->Stop();
  // Adds nothing to the list, so it still holds the one jump highlight, but the shared part of the
  // call plays that one again.
  hud->ShowFTUEButtons(eFTUEButton::NONE);
  EXPECT_TRUE(Logged("Trying to show invalid FTUEButtons state!"));
  ASSERT_EQ(hud->m_CurrentAnimations.size(), 1u);
  EXPECT_TRUE(hud->m_FTUEJumpAnim->isPlaying());
}

TEST_F(GameplayScreenTest, ShownHighlightsPulseAgainEveryPulseTime) {
  levels->m_iCurrentLevelIndex = kSprint - 1;  // the sprint button is up
  Show();
  hud->m_FTUEPulseTime = 1.0f;
  hud->ShowFTUEButtons(eFTUEButton::SPRINT);
  RunFor(0.7f);  // the 0.6 s pulse has ended
  EXPECT_FALSE(hud->m_FTUESprintAnim->isPlaying());
  // Brings the total to 1.1 seconds, just past the pulse time of 1.0 and well before the second
  // 0.6 s pulse would end.
  RunFor(0.4f);
  EXPECT_TRUE(hud->m_FTUESprintAnim->isPlaying());
}

TEST_F(GameplayScreenTest, AHighlightPutUpBeforeThePageComesInStaysWhenItShows) {
  // The run's tutorial starts as the intro ends, a moment before the HUD is shown.
  hud->ShowFTUEButtons(eFTUEButton::JUKE);
  // Coming in must spare the highlights already asked for while it switches the others off, or the
  // tutorial's first hint would vanish.
  Show();
  EXPECT_TRUE(hud->m_FTUEJukeLAnim->gameObject().activeSelf());
  EXPECT_TRUE(hud->m_FTUEJukeRAnim->gameObject().activeSelf());
  EXPECT_FALSE(hud->m_FTUEJumpAnim->gameObject().activeSelf());
  // The latest mode here is that of juke, so hiding switches the objects off, unlike after the
  // timer's highlight, where they stay on and are only stopped.
  hud->HideFTUEButtons();
  EXPECT_FALSE(hud->m_FTUEJukeLAnim->gameObject().activeSelf());
}

}  // namespace
}  // namespace hud_test
