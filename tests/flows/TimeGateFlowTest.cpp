// A shipped time flag, run through by the game as the executable plays it: the gate is
// heard, scored as an obstacle beaten and counted once for the time-gate challenges.
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TimeGateFlow, RunningThroughATimeFlagScoresAndCountsOneTimeGate) {
  GameHarness game(GameHarness::Example("level55-timegate.jsonl"));
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.ReachState(cGameManager::eState::LEVEL_COMPLETE, 60 * 60));

  int gateFrame = 0;
  for (const auto& sound : game.Lines("sound"))
    if (sound["name"] == "TIMEGATE") {
      EXPECT_EQ(gateFrame, 0) << "the gate was heard twice";
      gateFrame = sound.value("frame", 0);
    }
  ASSERT_GT(gateFrame, 0) << "no time gate heard";
  int scored = 0;
  for (const auto& score : game.Lines("score"))
    if (score["type"] == "OBSTACLE_SUCCESS" && score.value("frame", 0) == gateFrame) scored += score["points"].get<int>();
  EXPECT_EQ(scored, 150);
  // No challenges are drawn on a fresh game, so the counters keep every event of the run.
  const auto results = game.Lines("run_result");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]["counters"]["m_nTotalTimeGatesPassedCount"], 1);
}

}  // namespace
