// A new career walked by touches alone, as docs/examples/career.jsonl plays it: the title,
// the career map, level 1 by its node and the panel's PLAY, the tutorial, a run with a juke
// and a jump by the HUD's drawn buttons, the results.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using S = cGameManager::eState;

std::string Script() {
  std::ifstream file(std::string(GAME_CONTENT_DIR) + "/../docs/examples/career.jsonl");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every game-flow state, page and run state change, in trace order: "state A>B",
// "+PAGE" (shown), "-PAGE" (hidden), "run STATE".
std::vector<std::string> Changes(const GameHarness& game) {
  std::vector<std::string> out;
  for (const auto& l : game.trace) {
    const std::string kind = l.value("kind", "");
    if (kind == "game_state") out.push_back("state " + l["from"].get<std::string>() + ">" + l["to"].get<std::string>());
    if (kind == "run_state") out.push_back("run " + l["state"].get<std::string>());
    if (kind == "page" && l["event"] == "transition_in_started") out.push_back("+" + l["page"].get<std::string>());
    if (kind == "page" && l["event"] == "transition_out_started") out.push_back("-" + l["page"].get<std::string>());
  }
  return out;
}

// The engine frame on which the game saw the script's entry of `scriptFrame`.
int FrameOf(const GameHarness& game, int scriptFrame) {
  for (const auto& l : game.Lines("input"))
    if (l["script_frame"] == scriptFrame) return l["frame"];
  return -1;
}

// The frame of the first runner state change to `state` at or after `from`.
int RunnerStateFrom(const GameHarness& game, const std::string& state, int from) {
  for (const auto& l : game.Lines("runner_state"))
    if (l["state"] == state && l["frame"].get<int>() >= from) return l["frame"];
  return -1;
}

class CareerFlow : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    game = new GameHarness(Script());
    ASSERT_TRUE(game->started);
    ASSERT_TRUE(game->ReachState(S::LEVEL_COMPLETE, 2400));
    game->Frames(30);
  }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }
  static GameHarness* game;
};
GameHarness* CareerFlow::game = nullptr;

TEST_F(CareerFlow, EveryStatePageAndRunChangeComesInTheCareersOrder) {
  const std::vector<std::string> expected = {
      // The title, then the career map by the title's CAREER.
      "state LOADING>TITLE_SCREEN", "+VIDEO_BACKGROUND_SCREEN", "+TITLE_SCREEN", "+TOP_BAR_SCREEN",
      "-TITLE_SCREEN", "state TITLE_SCREEN>LEVEL_SELECT", "+LEVEL_SELECT_SCREEN",
      // Level 1's node, the panel's PLAY: the level loads.
      "-LEVEL_SELECT_SCREEN", "state LEVEL_SELECT>LEVEL_LOADING", "-TOP_BAR_SCREEN", "+LEVEL_LOADING_SCREEN",
      "-VIDEO_BACKGROUND_SCREEN", "state LEVEL_LOADING>LEVEL_STARTING", "+TAP_TO_SKIP_SCREEN", "run Intro",
      "state LEVEL_STARTING>PLAYING", "-LEVEL_LOADING_SCREEN", "+EFFECTS_SCREEN", "-TAP_TO_SKIP_SCREEN",
      // The tutorial over the HUD, the countdown, the run to the touchdown.
      "run FTUE", "+GAMEPLAY_SCREEN", "+NARRATIVE_SCREEN", "-NARRATIVE_SCREEN", "run Countdown", "run Gameplay",
      "run Gameover", "-GAMEPLAY_SCREEN", "+FADE_TO_BLACK_SCREEN", "-FADE_TO_BLACK_SCREEN",
      // The results.
      "state PLAYING>LEVEL_COMPLETE", "+TOP_BAR_SCREEN", "+RESULTS_SCREEN"};
  EXPECT_EQ(Changes(*game), expected);
}

TEST_F(CareerFlow, TheMapsNodeAndPanelStartLevelOneAndOnlyTouchesAndTiltDriveTheWalk) {
  EXPECT_TRUE(game->Logged("info: Level select panel play button pressd: 1 (index 0)"));
  for (const auto& l : game->Lines("input")) EXPECT_TRUE(l["entry"] == "touch" || l["entry"] == "tilt") << l.dump();
  const auto analytics = game->Lines("analytics");
  bool tutorial = false;
  for (const auto& l : analytics)
    if (l["call"] == "LogFTUE" && l["type"] == "LevelStartFTUE" && l["level"] == 1) tutorial = true;
  EXPECT_TRUE(tutorial) << "level 1's tutorial played";
}

TEST_F(CareerFlow, TheRunnerJukesAndJumpsByTheHudsDrawnButtonsAndTheJukeBeatsTheDefender) {
  const int jukeTap = FrameOf(*game, 1420), jumpTap = FrameOf(*game, 1602);
  ASSERT_GT(jukeTap, 0);
  ASSERT_GT(jumpTap, 0);
  const int juke = RunnerStateFrom(*game, "JUKING", jukeTap);
  const int jump = RunnerStateFrom(*game, "JUMPING", jumpTap);
  ASSERT_GT(juke, 0);
  ASSERT_GT(jump, 0);
  EXPECT_LE(juke, jukeTap + 1) << "the juke follows the finger lifting off JUKE";
  EXPECT_LE(jump, jumpTap + 1) << "the jump follows the finger lifting off JUMP";
  for (const auto& l : game->Lines("runner_state")) {
    if (l["state"] == "JUKING" || l["state"] == "JUMPING") {
      EXPECT_TRUE(l["frame"] == juke || l["frame"] == jump) << "no other move: " << l.dump();
    }
  }

  const auto dodges = game->Lines("dodge");
  ASSERT_EQ(dodges.size(), 1u);
  EXPECT_EQ(dodges[0]["move"], "JUKING");
  EXPECT_EQ(dodges[0]["result"], "dodged");
  EXPECT_EQ(dodges[0]["defender_state"], "TRUCKING");
  bool jukeScored = false;
  for (const auto& l : game->Lines("score"))
    if (l["type"] == "JUKE" && l["frame"] == dodges[0]["frame"]) jukeScored = l["points"] == 600;
  EXPECT_TRUE(jukeScored);

  const auto results = game->Lines("run_result");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0]["won"]);
  EXPECT_EQ(results[0]["reason"], "Touchdown");
  EXPECT_EQ(results[0]["breakdown"]["JUKE"]["count"], 1);
  EXPECT_GT(results[0]["score"].get<int>(), 0);
}

}  // namespace
