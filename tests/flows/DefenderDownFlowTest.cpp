// The shipped example runs of level 40, played by the game as the executable plays
// them: a trucked defender goes down, gets up and chases again while the runner runs
// on; a hurdle brings the runner down with the hurdle's reason and sound.
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int FrameOf(const nlohmann::json& line) { return line.value("frame", 0); }

TEST(DefenderDownFlow, ATruckedDefenderGoesDownGetsUpAndChasesAgainWhileTheRunnerRunsOn) {
  GameHarness game(GameHarness::Example("level40-truck.jsonl"));
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.ReachState(cGameManager::eState::LEVEL_COMPLETE, 60 * 60));

  int truckFrame = 0;
  for (const auto& score : game.Lines("score"))
    if (score["type"] == "TRUCK" && !truckFrame) truckFrame = FrameOf(score);
  ASSERT_GT(truckFrame, 0) << "no truck scored";

  // The trucked defender is the one that goes down in that frame.
  int feature = -1, downFrame = 0, upFrame = 0, chaseFrame = 0;
  for (const auto& line : game.Lines("defender_state")) {
    if (!downFrame && line["state"] == "DOWN" && FrameOf(line) == truckFrame) {
      feature = line["feature"];
      downFrame = FrameOf(line);
    } else if (downFrame && line["feature"] == feature && !upFrame && line["previous"] == "DOWN") {
      EXPECT_EQ(line["state"], "IDLE");
      upFrame = FrameOf(line);
    } else if (upFrame && line["feature"] == feature && !chaseFrame && line["state"] == "CHASESTART") {
      chaseFrame = FrameOf(line);
    }
  }
  ASSERT_GT(downFrame, 0) << "the trucked defender stayed on its feet";
  ASSERT_GT(upFrame, downFrame) << "it never got up";
  ASSERT_GT(chaseFrame, upFrame) << "it never chased again";

  // The runner was still running when the defender set off again.
  int fellFrame = 0;
  for (const auto& line : game.Lines("runner_state"))
    if (line["state"] == "FALLING" && !fellFrame) fellFrame = FrameOf(line);
  EXPECT_GT(fellFrame, chaseFrame);
}

TEST(DefenderDownFlow, AHurdleBringsTheRunnerDownWithItsReasonAndSound) {
  GameHarness game(GameHarness::Example("level40-hurdle.jsonl"));
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.ReachState(cGameManager::eState::LEVEL_COMPLETE, 60 * 60));
  const auto results = game.Lines("run_result");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]["reason"], "Obstacle - JumpObstacle");
  int fellFrame = 0;
  for (const auto& line : game.Lines("runner_state"))
    if (line["state"] == "FALLING" && !fellFrame) fellFrame = FrameOf(line);
  ASSERT_GT(fellFrame, 0);
  bool sound = false;
  for (const auto& line : game.Lines("sound"))
    sound = sound || (line["name"] == "RUNNINGINTO_JUMP" && FrameOf(line) == fellFrame);
  EXPECT_TRUE(sound) << "no hurdle knock-down sound as he fell";
}

}  // namespace
