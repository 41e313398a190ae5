/*
 * Puts the score display through its paces by writing the level's time limit, the run's countdown
 * and its scoring calls, then reading back texts, scales and active flags. The time limit is set
 * before Show, and frames are then stepped so the clock and the score tally can catch up.
 * Multiplier changes are checked without stepping, because they have to land at once.
 */
#include "HudFixture.h"

#include "engine/animation/Animation.h"
#include "engine/render/Text.h"
#include "ui/hud/cScoreDisplay.h"

#include <gtest/gtest.h>

namespace hud_test {
namespace {

class ScoreDisplayTest : public HudFixture {
protected:
  void SetUp() override {
    HudFixture::SetUp();
    display = content->GetComponentInChildren<cScoreDisplay>(true);
    ASSERT_NE(display, nullptr);
  }
  // The clock is switched on and off through the parent of its text, so the tests ask the parent
  // whether it is active.
  engine::GameObject* TimeParent() const { return &display->m_TimeValueText->transform().parent()->gameObject(); }
  cScoreDisplay* display = nullptr;
};

TEST_F(ScoreDisplayTest, ALevelWithoutATimeLimitShowsTheNoLimitIconAndNoClock) {
  // A limit of zero means the level has no limit.
  level->m_fTimeLimit = 0.0f;
  Show();
  Frames(2);
  EXPECT_TRUE(display->m_InfiniteTimeValueObject->activeSelf());
  EXPECT_FALSE(TimeParent()->activeSelf());
  EXPECT_FALSE(display->m_bPulsedTimer);
}

TEST_F(ScoreDisplayTest, TheClockPulsesOnceUnderFiveSecondsAndNeverShowsANegativeTime) {
  level->m_fTimeLimit = 60.0f;
  run->m_fCountdownTimer = 6.0f;
  Show();
  EXPECT_FALSE(display->m_InfiniteTimeValueObject->activeSelf());
  EXPECT_TRUE(TimeParent()->activeSelf());
  EXPECT_EQ(display->m_TimeValueText->text(), "00:06.00");
  int pulses = 0;
  bool wasPlaying = false;
  // Quarter-second steps are exact in a float: 6.0, 5.75 and so on to -0.75. 5.0 is not yet under
  // five, so 4.75 is the first value that may start the pulse.
  for (float left = 6.0f; left > -1.0f; left -= 0.25f) {
    run->m_fCountdownTimer = left;
    Frames(1);
    const bool playing = display->m_TimeTextAnimation->isPlaying();
    // Counts only the change from still to playing, so an animation that lasts several frames is
    // one pulse.
    if (playing && !wasPlaying) {
      ++pulses;
      EXPECT_LT(left, 5.0f);
      EXPECT_GE(left, 4.75f) << "at the first frame under 5 s";
    }
    wasPlaying = playing;
    EXPECT_NE(display->m_TimeValueText->text().front(), '-');
  }
  EXPECT_EQ(pulses, 1);
  // The last countdown value was -0.75, and the clock holds at zero.
  EXPECT_EQ(display->m_TimeValueText->text(), "00:00.00");
}

TEST_F(ScoreDisplayTest, EveryScoreTalliesTheBoxUpAndAMultiplierRiseShowsAtOnce) {
  Show();
  EXPECT_EQ(display->m_ScoreValueText->text(), "0");
  EXPECT_EQ(display->m_ScoreMultiplierText->text(), "x1");
  run->AddScore(cGameModeManager::eScoreType::ZONE, 500);

  // No frame runs between this call and the next two checks, so the text and the scale have to
  // change inside it.
  run->IncreaseScoreMultiplier();
  EXPECT_EQ(display->m_ScoreMultiplierText->text(), "x2");
  EXPECT_NEAR(display->m_ScoreMultiplierText->transform().localScale().x, display->m_fChangeScale, 0.01f)
      << "it grows at once, then settles";
  Frames(1);
  // After a single frame the tally may still read 0, but it must not have jumped to 500.
  const int halfway = std::stoi(display->m_ScoreValueText->text());
  EXPECT_GE(halfway, 0);
  EXPECT_LT(halfway, 500);
  RunFor(0.5f);
  const int later = std::stoi(display->m_ScoreValueText->text());
  EXPECT_GT(later, halfway);
  EXPECT_GT(display->m_ScoreValueText->transform().localScale().x, 1.0f);
  RunFor(0.6f);
  EXPECT_EQ(display->m_ScoreValueText->text(), "500");
  EXPECT_FLOAT_EQ(display->m_ScoreValueText->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(display->m_ScoreMultiplierText->transform().localScale().x, 1.0f);
}

TEST_F(ScoreDisplayTest, AHiddenDisplayNoLongerHearsTheRun) {
  Show();
  Hide();
  run->AddScore(cGameModeManager::eScoreType::ZONE, 500);
  run->IncreaseScoreMultiplier();
  Frames(2);
  // The run is at x2 by now; the old text shows that the hidden display did not follow it.
  EXPECT_EQ(display->m_ScoreMultiplierText->text(), "x1");
  Show();
  // No frame has run since Show, so 500 appears in full without a tally.
  EXPECT_EQ(display->m_ScoreValueText->text(), "500") << "showing reads the score afresh";
  EXPECT_EQ(display->m_ScoreMultiplierText->text(), "x2");
}

}  // namespace
}  // namespace hud_test
