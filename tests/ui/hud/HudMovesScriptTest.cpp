// The HUD example script played by the game: level 8's tutorial tapped through, a juke
// by a tap where the JUKE button is drawn, a jump by the jump move.
#include "support/GameHarness.h"

#include <gtest/gtest.h>


namespace hud_test {
namespace {

TEST(HudMovesScript, TheRunnerJukesByTheDrawnButtonAfterTheTutorialAndScores) {
  GameHarness game(GameHarness::Example("hud-moves.jsonl"));
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.ReachState(cGameManager::eState::LEVEL_COMPLETE, 3200));

  std::vector<std::string> runStates;
  for (const auto& line : game.Lines("run_state")) runStates.push_back(line["state"]);
  const std::vector<std::string> expected = {"Intro", "FTUE", "Countdown", "Gameplay", "Gameover"};
  EXPECT_EQ(runStates, expected);
  int dialogueShown = 0;
  for (const auto& line : game.Lines("page"))
    if (line["page"] == "NARRATIVE_SCREEN" && line["event"] == "transition_in_started") ++dialogueShown;
  EXPECT_EQ(dialogueShown, 1);

  // The touch on the button, then the juke, judged a dodge of the trucking defender.
  int touchFrame = 0;
  for (const auto& line : game.Lines("input"))
    if (line["entry"] == "touch" && line["script_frame"] == 1556) touchFrame = line["frame"];
  ASSERT_GT(touchFrame, 0);
  std::vector<std::string> moves;
  for (const auto& line : game.Lines("runner_state"))
    if (line["state"] == "JUKING" || line["state"] == "JUMPING") {
      moves.push_back(line["state"]);
      if (line["state"] == "JUKING") {
        EXPECT_GE(line["frame"].get<int>(), touchFrame);
        EXPECT_LE(line["frame"].get<int>(), touchFrame + 3) << "the juke follows the tap on the button";
      }
    }
  EXPECT_EQ(moves, (std::vector<std::string>{"JUKING", "JUMPING"}));
  const auto dodges = game.Lines("dodge");
  ASSERT_EQ(dodges.size(), 2u);
  EXPECT_EQ(dodges[0]["move"], "JUKING");
  EXPECT_EQ(dodges[0]["result"], "dodged");
  EXPECT_EQ(dodges[1]["move"], "JUMPING");
  EXPECT_EQ(dodges[1]["result"], "missed") << "a jump is the wrong move against a trucker";

  const auto results = game.Lines("run_result");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0]["won"]);
  EXPECT_EQ(results[0]["breakdown"]["JUKE"]["count"], 1);
}

}  // namespace
}  // namespace hud_test
