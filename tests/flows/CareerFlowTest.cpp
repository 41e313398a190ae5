// A new career walked by touches alone, as docs/examples/career.jsonl plays it: the title,
// the welcome dialogue, the career map, level 1 by its node and the panel's PLAY, the tutorial, a run with a juke
// and a jump by the HUD's drawn buttons, the results and the level up, CONTINUE, the map
// filling the line to level 2, level 2 lost, game over, RETRY and the second run.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "ui/careermap/cLevelNode.h"
#include "ui/careermap/cLevelScrollMap.h"
#include "ui/results/cResultScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;
using Run = cGameModeManager::InGameState;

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

int Shown(const std::vector<cResultScreen::cGoldStar>& stars) {
  int n = 0;
  for (const auto& star : stars) n += star.m_Sprite1 && star.m_Sprite1->enabled() ? 1 : 0;
  return n;
}

// What the walk left on the screens it passed, looked at as it went.
struct Seen {
  std::string tallied;       // the results' score label once the tally ended
  int goldStars = -1;        // the results' stars shown
  bool fillRunning = false;  // the map, just in after CONTINUE
  bool level2LockedWhileFilling = false;
  float line = -1.0f;        // the map once the fill is over, before level 2's node
  cLevelNode::eLineState lineState = cLevelNode::eLineState::Empty;
  bool level2Open = false;
  int level1Stars = -1;
  int unlockedIndex = -1;
  bool fillOver = false;
  int playCount = -1;        // the second run in play
  int level = -1;
};

class CareerFlow : public ::testing::Test {
protected:
  // A failed step is kept and reported by every test (a failure in the suite's set-up
  // would read as skipped tests).
  static void SetUpTestSuite() { failure = Walk(); }
  void SetUp() override { ASSERT_TRUE(failure.empty()) << failure; }

  static std::string Walk() {
    game = new GameHarness(GameHarness::Example("career.jsonl"));
    if (!game->started) return "the game did not start";
    GameHarness& g = *game;
    if (!g.ReachState(S::LEVEL_COMPLETE, 2500)) return "a step of the walk timed out";
    if (!g.RunUntil([&g] { return g.Lines("results").size() == 2; }, 400)) return "the tally never ended";
    seen.tallied = Main::m_ResultScreen->m_Tally.m_ScoreDisplayText->text();
    seen.goldStars = Shown(Main::m_ResultScreen->m_GoldStars);

    if (!g.ReachState(S::LEVEL_SELECT, 1200)) return "CONTINUE did not lead back to the map";
    g.Frames(5);
    cLevelScrollMap& map = *Main::m_LevelScrollMap;
    seen.fillRunning = map.m_bAnimationInterupted;
    seen.level2LockedWhileFilling = map.m_Nodes[1]->m_LockedHolder->activeSelf();
    // Before level 2's node is tapped.
    if (!g.RunUntil([] { return engine::Time::frameCount() >= 3501; }, 400)) return "the map's fill never ended";
    seen.line = map.m_Nodes[0]->LineProgress();
    seen.lineState = map.m_Nodes[0]->m_LineState;
    seen.level2Open = map.m_Nodes[1]->m_UnlockedHolder->activeSelf() && !map.m_Nodes[1]->m_LockedHolder->activeSelf();
    seen.level1Stars = 0;
    for (auto* star : map.m_Nodes[0]->m_StarsFull) seen.level1Stars += star->activeSelf() ? 1 : 0;
    seen.unlockedIndex = Main::SaveDataPlayer()->GetLevelUnlockedIndex();
    seen.fillOver = !map.m_bAnimationInterupted;

    auto plays = [&g] { return g.Lines("run_state").size(); };
    if (!g.ReachState(S::LEVEL_COMPLETE, 2000)) return "level 2 never ended";
    if (!g.ReachState(S::LEVEL_STARTING, 200)) return "RETRY did not start level 2 again";
    const size_t before = plays();
    if (!g.RunUntil([] { return Main::GameModeManager->GetGameState() == Run::Gameplay; }, 600)) return "the second run never reached play";
    if (plays() <= before) return "the second run never started";
    seen.playCount = Main::GameModeManager->GetPlayCount();
    seen.level = Main::LevelManager->m_iCurrentLevelIndex;
    g.Frames(30);
    return "";
  }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }
  static GameHarness* game;
  static Seen seen;
  static std::string failure;
};
GameHarness* CareerFlow::game = nullptr;
Seen CareerFlow::seen;
std::string CareerFlow::failure;

TEST_F(CareerFlow, EveryStatePageAndRunChangeComesInTheCareersOrder) {
  const std::vector<std::string> expected = {
      // The title; its CAREER brings the welcome in the title's place, and the welcome's end
      // the career map.
      "state LOADING>TITLE_SCREEN", "+VIDEO_BACKGROUND_SCREEN", "+TITLE_SCREEN", "+TOP_BAR_SCREEN",
      "-TITLE_SCREEN", "+NARRATIVE_SCREEN", "-NARRATIVE_SCREEN", "state TITLE_SCREEN>LEVEL_SELECT",
      "+LEVEL_SELECT_SCREEN",
      // Level 1's node, the panel's PLAY: the level loads.
      "-LEVEL_SELECT_SCREEN", "state LEVEL_SELECT>LEVEL_LOADING", "-TOP_BAR_SCREEN", "+LEVEL_LOADING_SCREEN",
      "-VIDEO_BACKGROUND_SCREEN", "state LEVEL_LOADING>LEVEL_STARTING", "+TAP_TO_SKIP_SCREEN", "run Intro",
      "state LEVEL_STARTING>PLAYING", "-LEVEL_LOADING_SCREEN", "+EFFECTS_SCREEN", "-TAP_TO_SKIP_SCREEN",
      // The tutorial over the HUD, the countdown, the run to the touchdown. (The weather overlay,
      // EFFECTS_SCREEN, switches itself off in clear weather, without a transition.)
      "run FTUE", "+GAMEPLAY_SCREEN", "+NARRATIVE_SCREEN", "-NARRATIVE_SCREEN", "run Countdown", "run Gameplay",
      "run Gameover", "-GAMEPLAY_SCREEN", "+FADE_TO_BLACK_SCREEN", "-FADE_TO_BLACK_SCREEN",
      // The results, the level up and its Surge-point popup, CONTINUE.
      "state PLAYING>LEVEL_COMPLETE", "+TOP_BAR_SCREEN", "+RESULTS_SCREEN", "+LEVEL_UP_SCREEN", "-LEVEL_UP_SCREEN",
      "+RATE_ME_SCREEN", "-RATE_ME_SCREEN", "-RESULTS_SCREEN", "-TOP_BAR_SCREEN",
      // Level 1's result dialogue over the league table, then the career map.
      "state LEVEL_COMPLETE>LEADERBOARD", "+NARRATIVE_SCREEN", "+VIDEO_BACKGROUND_SCREEN",
      "-NARRATIVE_SCREEN", "state LEADERBOARD>LEVEL_SELECT", "+LEVEL_SELECT_SCREEN", "+TOP_BAR_SCREEN",
      // Level 2 by its node and PLAY, its tutorial, the run lost.
      "-LEVEL_SELECT_SCREEN", "state LEVEL_SELECT>LEVEL_LOADING", "-TOP_BAR_SCREEN", "+LEVEL_LOADING_SCREEN",
      "-VIDEO_BACKGROUND_SCREEN", "state LEVEL_LOADING>LEVEL_STARTING", "+TAP_TO_SKIP_SCREEN", "run Intro",
      "state LEVEL_STARTING>PLAYING", "-LEVEL_LOADING_SCREEN", "+EFFECTS_SCREEN", "-TAP_TO_SKIP_SCREEN", "run FTUE",
      "+GAMEPLAY_SCREEN", "+NARRATIVE_SCREEN", "-NARRATIVE_SCREEN", "run Countdown", "run Gameplay", "run Gameover",
      "-GAMEPLAY_SCREEN",
      // Game over, RETRY: the second run in the same stadium, its tutorial skipped.
      "state PLAYING>LEVEL_COMPLETE", "+TOP_BAR_SCREEN", "+GAME_OVER_SCREEN", "-GAME_OVER_SCREEN", "-TOP_BAR_SCREEN",
      "state LEVEL_COMPLETE>LEVEL_STARTING", "run Intro", "state LEVEL_STARTING>PLAYING", "+EFFECTS_SCREEN", "run FTUE",
      "run Countdown",
      "+GAMEPLAY_SCREEN", "run Gameplay"};
  EXPECT_EQ(Changes(*game), expected);
}

TEST_F(CareerFlow, TheMapsNodesAndPanelStartTheLevelsAndOnlyTouchesAndTiltDriveTheWalk) {
  EXPECT_TRUE(game->Logged("info: Level select panel play button pressd: 1 (index 0)"));
  EXPECT_TRUE(game->Logged("info: Level select panel play button pressd: 2 (index 1)"));
  for (const auto& l : game->Lines("input")) {
    EXPECT_TRUE(l["entry"] == "touch" || l["entry"] == "tilt") << l.dump();
  }
  std::vector<int> tutorials;
  int welcomes = 0;
  for (const auto& l : game->Lines("analytics")) {
    if (l["call"] == "LogFTUE" && l["type"] == "LevelStartFTUE") tutorials.push_back(l["level"]);
    if (l["call"] == "LogFTUE" && l["type"] == "Welcome") ++welcomes;
  }
  EXPECT_EQ(tutorials, (std::vector<int>{1, 2})) << "each level's tutorial on its first play only";
  EXPECT_EQ(welcomes, 1);
  EXPECT_TRUE(Main::SaveDataPlayer()->GetHasShownKelvarWelcomeDialogue());
}

TEST_F(CareerFlow, TheRunnerJukesAndJumpsByTheHudsDrawnButtonsAndTheJukeBeatsTheDefender) {
  const int jukeTap = FrameOf(*game, 1516), jumpTap = FrameOf(*game, 1698);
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
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0]["won"]);
  EXPECT_EQ(results[0]["reason"], "Touchdown");
  EXPECT_EQ(results[0]["breakdown"]["JUKE"]["count"], 1);
  EXPECT_EQ(results[0]["score"], 800) << "the juke and the time bonus";
}

// The won stars fill one after the other on the results page, each with its own sound,
// and the third calls out the three stars a second later.
TEST_F(CareerFlow, ThreeWonStarsSoundInTurnAndTheThirdCallsTheThreeStars) {
  int computedAt = -1;
  for (const auto& l : game->Lines("results"))
    if (l["event"] == "computed" && computedAt < 0) computedAt = l["frame"];
  ASSERT_GT(computedAt, 0);
  std::vector<std::string> names;
  std::vector<int> frames;
  nlohmann::json threeStars;
  for (const auto& l : game->Lines("sound")) {
    const std::string name = l["name"];
    if (name.starts_with("UI_STAR_") || name == "THREE_STARS") {
      names.push_back(name);
      frames.push_back(l["frame"]);
      if (name == "THREE_STARS") threeStars = l;
    }
  }
  ASSERT_EQ(names, (std::vector<std::string>{"UI_STAR_1", "UI_STAR_2", "UI_STAR_3", "THREE_STARS"}))
      << "the stars of the first run only: level 2 is lost";
  EXPECT_GT(frames[0], computedAt) << "after the page comes up";
  EXPECT_LT(frames[0], frames[1]);
  EXPECT_LT(frames[1], frames[2]);
  EXPECT_EQ(frames[3], frames[2]) << "asked for with the third star";
  EXPECT_FLOAT_EQ(threeStars.value("delay", 0.0f), 1.0f);
}

TEST_F(CareerFlow, TheResultsTallyTheScoreAwardThreeStarsAndUnlockLevelTwo) {
  const auto results = game->Lines("results");
  ASSERT_GE(results.size(), 3u);
  EXPECT_EQ(results[0]["event"], "computed");
  EXPECT_EQ(results[0]["page"], "RESULTS_SCREEN");
  EXPECT_EQ(results[0]["score"], 800);
  EXPECT_EQ(results[0]["stars"], 3);
  EXPECT_EQ(results[0]["stars_before"], 0);
  EXPECT_EQ(results[0]["unlocked_index"], 1);
  EXPECT_EQ(results[1]["event"], "tally_ended");
  EXPECT_EQ(seen.tallied, "800");
  EXPECT_EQ(seen.goldStars, 3);
  // The level up comes once the tally is over; CONTINUE works only after it has gone.
  size_t tallyEnd = 0, levelUpOut = 0, continuePressed = 0;
  for (size_t i = 0; i < game->trace.size(); ++i) {
    const auto& l = game->trace[i];
    if (l.value("kind", "") == "results" && l["event"] == "tally_ended" && !tallyEnd) tallyEnd = i;
    if (l.value("kind", "") == "page" && l["page"] == "LEVEL_UP_SCREEN" && l["event"] == "transition_out_started")
      levelUpOut = i;
    if (l.value("kind", "") == "game_state" && l["to"] == "LEADERBOARD") continuePressed = i;
  }
  EXPECT_LT(tallyEnd, levelUpOut);
  EXPECT_LT(levelUpOut, continuePressed);
}

TEST_F(CareerFlow, BackOnTheMapTheLineToLevelTwoFillsAndLevelTwoOpens) {
  EXPECT_TRUE(seen.fillRunning) << "the new progress is animated";
  EXPECT_TRUE(seen.level2LockedWhileFilling) << "level 2 waits for its line";
  EXPECT_TRUE(seen.fillOver);
  EXPECT_FLOAT_EQ(seen.line, 1.0f);
  EXPECT_EQ(seen.lineState, cLevelNode::eLineState::Full);
  EXPECT_TRUE(seen.level2Open);
  EXPECT_EQ(seen.level1Stars, 3) << "the results put level 1's stars on its node";
  EXPECT_EQ(seen.unlockedIndex, 1);
}

TEST_F(CareerFlow, LevelTwoIsLostAndRetryStartsTheSecondRunOfIt) {
  const auto runs = game->Lines("run_result");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_FALSE(runs[1]["won"]);
  EXPECT_EQ(runs[1]["reason"], "Out of Bounds");
  bool gameOver = false;
  for (const auto& l : game->Lines("results"))
    if (l["event"] == "computed" && l["page"] == "GAME_OVER_SCREEN") gameOver = true;
  EXPECT_TRUE(gameOver);
  EXPECT_EQ(seen.level, 1) << "the second run is of level 2";
  EXPECT_EQ(seen.playCount, 3) << "level 1, level 2, and level 2 again";
  EXPECT_TRUE(Main::UIManager->IsPageActive(P::GAMEPLAY_SCREEN));
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::GAME_OVER_SCREEN));
  EXPECT_EQ(Main::SaveDataPlayer()->GetLevelStars(1), 0);
}

}  // namespace
