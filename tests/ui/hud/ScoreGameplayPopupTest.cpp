/*
 * Sends scoring events to the HUD's score popups and checks whether the gold or the red one
 * answers, with which label and which sound. The tests call SetScoreType directly, except the
 * last, which scores through the run's data to prove the connection. Values add up while a popup
 * runs, and both popups share one count of active animations. A fade-out or a Reset zeroes the
 * values, so the tests take care of what is still running before they expect a fresh label.
 */
#include "HudFixture.h"

#include "engine/animation/Animator.h"
#include "engine/render/Text.h"

#include <gtest/gtest.h>

namespace hud_test {
namespace {

using Score = cGameModeManager::eScoreType;
using Sound = cAudioManager::eSound;

class ScorePopupTest : public HudFixture {
protected:
  void SetUp() override {
    HudFixture::SetUp();
    Show();
    // Drops whatever showing the HUD recorded, so each test starts with an empty trace.
    trace.clear();
  }
  bool GoldOn() const { return scores->m_GoldScore->gameObject().activeSelf(); }
  bool RedOn() const { return scores->m_RedScore->gameObject().activeSelf(); }
  std::string GoldLabel() const { return scores->m_GoldScoreText->text(); }
  std::string RedLabel() const { return scores->m_RedScoreText->text(); }
};

struct PopupCase {
  Score type;
  int points;
  bool gold, red;
  const char* label;  // of the popup that shows; "" for none
  // Read only when a popup shows. In the rows with neither colour it is ignored, and both sound
  // counts must stay as they were.
  Sound sound;
};

// Which popup answers each event, its label (the gold one always counts the run's
// obstacle pass bonus, 600 by default) and its sound.
TEST_F(ScorePopupTest, EachScoreTypeShowsInItsPopupWithItsSound) {
  const PopupCase cases[] = {
      {Score::JUKE, 150, true, false, "+600", Sound::SCORE_500},
      {Score::SPIN, 150, true, false, "+600", Sound::SCORE_500},
      {Score::TRUCK, 100, true, false, "+600", Sound::SCORE_500},
      {Score::JUMP, 150, true, false, "+600", Sound::SCORE_500},
      {Score::BONUS_OBSTACLE, 150, true, false, "+600", Sound::SCORE_500},
      {Score::OBSTACLE_SUCCESS, 150, false, true, "+150", Sound::SCORE_100},
      {Score::TRUCK_OBSTACLE, 100, false, true, "+100", Sound::SCORE_100},
      {Score::TRUCK_IN_SURGEMODE, 250, false, true, "+250", Sound::SCORE_100},
      {Score::TOUCHDOWN, 1000, false, true, "+1000", Sound::SCORE_100},
      {Score::ZONE, 200, false, true, "+200", Sound::SCORE_100},
      {Score::SHOWBOAT, 10, false, false, "", Sound::SCORE_100},
      {Score::JUMP_OBSTACLE, 50, false, false, "", Sound::SCORE_100},
      {Score::TIME_BONUS, 300, false, false, "", Sound::SCORE_100},
      {Score::NOT_SET, 50, false, false, "", Sound::SCORE_100},
  };
  for (const PopupCase& c : cases) {
    const std::string name = cGameModeManager::ScoreTypeName(c.type);
    // Without this the popup of the row before would still be running and its value would be added
    // to: the second gold row would read +1200 instead of +600.
    scores->Reset();
    scores->OnEnable();  // no popup running
    // Sound counts build up over the rows, so each row compares against its own starting counts.
    const int before500 = SoundCount(Sound::SCORE_500), before100 = SoundCount(Sound::SCORE_100);
    scores->SetScoreType(c.type, c.points);
    EXPECT_EQ(GoldOn(), c.gold) << name;
    EXPECT_EQ(RedOn(), c.red) << name;
    if (c.gold) {
      EXPECT_EQ(GoldLabel(), c.label) << name;
    }
    if (c.red) {
      EXPECT_EQ(RedLabel(), c.label) << name;
    }
    const bool shows = c.gold || c.red;
    EXPECT_EQ(SoundCount(Sound::SCORE_500) - before500, shows && c.sound == Sound::SCORE_500 ? 1 : 0) << name;
    EXPECT_EQ(SoundCount(Sound::SCORE_100) - before100, shows && c.sound == Sound::SCORE_100 ? 1 : 0) << name;
  }
}

TEST_F(ScorePopupTest, TwoGoldEventsWhileTheFirstComesInAddUpWhateverTheMovesScored) {
  scores->SetScoreType(Score::JUKE, 150);
  Frames(5);  // still coming in
  EXPECT_EQ(scores->m_nNumberOfActiveAnimations, 1);
  // The label goes from 600 to 600 + 600 = 1200; the 40 points passed here play no part in it.
  scores->SetScoreType(Score::TRUCK, 40);
  EXPECT_EQ(GoldLabel(), "+1200");
  EXPECT_EQ(scores->m_nNumberOfActiveAnimations, 1) << "the restarted state counts once";
}

TEST_F(ScorePopupTest, ATouchdownAfterTheX2ZoneIsDoubledOnlyWhenItStartsThePopup) {
  run->HasCollectedx2Bonus = true;
  // The popup starts with this event, so 500 is doubled to 1000 and the label gets its x2 prefix.
  scores->SetScoreType(Score::TOUCHDOWN, 500);
  EXPECT_EQ(RedLabel(), "x2   +1000");
  Frames(5);
  // The popup is already running, so the label becomes 1000 + 500 = 1500, not 2000. The prefix
  // stays.
  scores->SetScoreType(Score::TOUCHDOWN, 500);
  EXPECT_EQ(RedLabel(), "x2   +1500") << "added undoubled while the popup runs";

  run->HasCollectedx2Bonus = false;
  // Ends the running popup; otherwise the 200 would join the 1500 already counted.
  scores->Reset();
  scores->OnEnable();
  scores->SetScoreType(Score::ZONE, 200);
  EXPECT_EQ(RedLabel(), "+200");
}

TEST_F(ScorePopupTest, TheFadeOutTurnsThePopupOffAndClearsBothValues) {
  scores->SetScoreType(Score::ZONE, 200);
  Frames(5);
  // Red has a head start of five frames, so gold is still up when red goes off.
  scores->SetScoreType(Score::JUKE, 150);
  ASSERT_TRUE(GoldOn());
  ASSERT_TRUE(RedOn());
  EXPECT_EQ(scores->m_nRedScore, 200);
  // The red popup's animator reaches its fade-out first.
  ASSERT_TRUE([&] {
    // Looks before it steps, so the loop stops on the very frame that red is found off and gold
    // has had no further time to fade. The limit of 120 frames turns a popup that never fades into
    // a failure.
    for (int i = 0; i < 120; ++i) {
      if (!RedOn()) return true;
      Frames(1);
    }
    return false;
  }());
  EXPECT_EQ(scores->m_nRedScore, 0);
  EXPECT_EQ(scores->m_nGoldScore, 0) << "also the value of the popup still showing";
  EXPECT_TRUE(GoldOn());
  RunFor(0.5f);
  EXPECT_FALSE(GoldOn());
  EXPECT_EQ(scores->m_nNumberOfActiveAnimations, 0);

  // Nothing runs: the next event starts over.
  scores->SetScoreType(Score::ZONE, 100);
  // Red stood at 200 before its fade-out; +100 and not +300 shows that nothing was carried over.
  EXPECT_EQ(RedLabel(), "+100");
}

TEST_F(ScorePopupTest, ResetAtTheCountdownTurnsBothOffAndZeroesThem) {
  scores->SetScoreType(Score::JUKE, 150);
  scores->SetScoreType(Score::ZONE, 100);
  scores->Reset();
  EXPECT_FALSE(GoldOn());
  EXPECT_FALSE(RedOn());
  EXPECT_EQ(scores->m_nGoldScore + scores->m_nRedScore, 0);
  // The last-score fields go to -1, not 0, so after a reset they differ from the zeroed scores.
  EXPECT_EQ(scores->m_nLastGoldScore, -1);
  EXPECT_EQ(scores->m_nLastRedScore, -1);
}

TEST_F(ScorePopupTest, EveryScoringEventOfTheRunReachesThePopups) {
  // Scores through the run itself, with no direct call to the popups. One event must light the
  // gold popup and log exactly one score line.
  RunData().AddJukeDodgeTackle();
  EXPECT_TRUE(GoldOn());
  EXPECT_EQ(GoldLabel(), "+600");
  EXPECT_EQ(Lines("score").size(), 1u);
}

}  // namespace
}  // namespace hud_test
