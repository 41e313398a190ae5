// The results' tally: the label eases from 0 to the total over the tally time and
// stands on the total in the frame the time runs out.
#include "ui/results/cScoreTally.h"

#include "core/Main.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The engine is declared before the tally and so is destroyed after it, along with the label the
// tally refers to.
class ScoreTallyTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The manager is a process-wide global; clearing it keeps one left by another test out of the
    // tally.
    Main::m_ExperienceManager.reset();
    tally.m_ScoreDisplayText = engine::GameObject::Create("Score")->AddComponent<engine::Text>();
  }
  std::string Shown() const { return tally.m_ScoreDisplayText->text(); }

  engine::Engine engine;
  cScoreTally tally;
};

// The curve is 3p² - 2p³: at a quarter of the way 0.1875 - 0.03125 = 0.15625, hence 156.25 of
// 1000.
TEST(SmoothStep, EasesInAndOutBetweenItsEnds) {
  EXPECT_FLOAT_EQ(cScoreTally::SmoothStep(0, 1000, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(cScoreTally::SmoothStep(0, 1000, 0.25f), 156.25f);
  EXPECT_FLOAT_EQ(cScoreTally::SmoothStep(0, 1000, 0.5f), 500.0f);
  EXPECT_FLOAT_EQ(cScoreTally::SmoothStep(0, 1000, 0.75f), 843.75f);
  EXPECT_FLOAT_EQ(cScoreTally::SmoothStep(0, 1000, 1.0f), 1000.0f);
  EXPECT_FLOAT_EQ(cScoreTally::SmoothStep(0, 1000, 1.5f), 1000.0f) << "past the end it stays on the total";
}

TEST_F(ScoreTallyTest, CountsUpOverTheTallyTimeAndEndsInTheFrameItRunsOut) {
  tally.Begin(2500);
  EXPECT_EQ(Shown(), "0");
  // Quarter-second frames: 2.5 s is ten of them.
  std::vector<std::string> shown;
  std::vector<int> endedAt;
  // Two frames past the end show that Step returns true once, in frame 10, and not again. Since
  // shown[0] follows frame 1, shown[9] is the final total. 0.25 is exact in binary, so ten steps
  // add up to exactly 2.5.
  for (int frame = 1; frame <= 12; ++frame) {
    if (tally.Step(0.25f)) endedAt.push_back(frame);
    shown.push_back(Shown());
  }
  EXPECT_NEAR(std::stoi(shown[0]), 70, 1);    // p 0.1: 2500 x 0.028
  EXPECT_EQ(shown[4], "1250");                // p 0.5
  EXPECT_NEAR(std::stoi(shown[8]), 2430, 1);  // p 0.9
  EXPECT_EQ(shown[9], "2500");
  EXPECT_EQ(shown[11], "2500");
  EXPECT_EQ(endedAt, std::vector<int>{10});
  EXPECT_FALSE(tally.IsTallying());
}

TEST_F(ScoreTallyTest, ATallyOfNothingShowsZeroAndNeverRuns) {
  tally.Begin(0);
  EXPECT_EQ(Shown(), "0");
  EXPECT_FALSE(tally.IsTallying());
  EXPECT_FALSE(tally.Step(0.25f));
  EXPECT_EQ(Shown(), "0");
}

// A zero duration skips the count altogether. Step then never returns true, so a caller cannot
// rely on it to learn that the total stands.
TEST_F(ScoreTallyTest, WithoutATallyTimeTheTotalStandsAtOnce) {
  tally.m_fTallyUpDuration = 0.0f;
  tally.Begin(900);
  EXPECT_EQ(Shown(), "900");
  EXPECT_FALSE(tally.Step(0.25f));
}

}  // namespace
