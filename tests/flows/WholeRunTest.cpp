// Whole runs of shipped levels, played by the game as the executable plays them: the
// level is started from a script, the runner is steered by tilting the device, and
// the run must end in the results with the outcome, score and counters in the trace.
#include "support/GameHarness.h"

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "presentation/replay/cReplayManager.h"
#include "run/flow/cGameModeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = cGameManager::eState;
using Run = cGameModeManager::InGameState;

struct Steer {
  int afterFrames;  // counted from the start of play
  float tilt;       // sideways, in g; held until the next step
};

struct WholeRun {
  const char* name;
  int level;
  std::vector<Steer> steering;
  std::vector<std::string> runStates;
  bool won;
  const char* reason;
};

void PrintTo(const WholeRun& run, std::ostream* os) { *os << run.name; }

class WholeRunTest : public ::testing::TestWithParam<WholeRun> {};

// What the career map's Play does for the level.
std::string StartLevel(int level) {
  return R"({"frame": 30, "kind": "button", "button": "LEVEL_SELECT_NODE_PLAY", "level": )" + std::to_string(level) +
         "}";
}

bool InRunState(Run state) { return Main::GameModeManager && Main::GameModeManager->GetGameState() == state; }

// Levels 1 and 4 teach: their first play opens with the tutorial dialogue.
const std::vector<std::string> kEnded = {"Intro", "FTUE", "Countdown", "Gameplay", "Gameover"};
const std::vector<std::string> kReplayed = {"Intro", "FTUE", "Countdown", "Gameplay", "Gameover", "Replay", "results"};

TEST_P(WholeRunTest, EndsInTheResultsWithItsOutcomeInTheTrace) {
  const WholeRun& c = GetParam();
  GameHarness game(StartLevel(c.level));
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.RunUntil([] { return InRunState(Run::FTUE); }, 2000)) << "the tutorial never started";
  ASSERT_TRUE(game.RunUntil([] { return Main::UIManager->IsPageActive(cPage::ePage::NARRATIVE_SCREEN); }, 10));
  ASSERT_TRUE(game.TapThroughDialogue());
  ASSERT_TRUE(game.RunUntil([] { return InRunState(Run::Gameplay); }, 2000)) << "the run never reached play";
  EXPECT_FALSE(game.Logged("error: No Post processing profile assigned to current stadium"));

  int played = 0;
  for (const Steer& step : c.steering) {
    game.Frames(step.afterFrames - played);
    played = step.afterFrames;
    engine::Input::Instance()->SetAcceleration({step.tilt, 0.0f, -1.0f});
  }
  if (c.runStates == kReplayed) {
    // The replay loops (a pass of the last keys at half speed) until the player touches.
    ASSERT_TRUE(game.RunUntil([] { return InRunState(Run::Replay); }, 60 * 20));
    // A pass shows the last ten seconds at half speed; it starts over at its end.
    int passes = 1;
    float last = 0.0f;
    for (int frame = 0; frame < 60 * 25; ++frame) {
      game.Frames(1);
      const float timer = Main::ReplayManager->m_ReplayTimer;
      if (timer < last) ++passes;
      last = timer;
    }
    EXPECT_TRUE(InRunState(Run::Replay));
    EXPECT_GE(passes, 2);
    engine::Input::Instance()->PushTouch(0, engine::TouchPhase::Began, {300, 300},
                                         engine::Time::unscaledTimeAsDouble() + 0.001);
  }
  // The longest run here is the 53 s time limit of level 4, then the results' delays.
  ASSERT_TRUE(game.ReachState(S::LEVEL_COMPLETE, 60 * 70));

  std::vector<std::string> states;
  for (const auto& l : game.Lines("run_state")) states.push_back(l["state"]);
  EXPECT_EQ(states, c.runStates);
  std::vector<std::string> flow;
  for (const auto& l : game.Lines("game_state")) flow.push_back(l["to"]);
  const std::vector<std::string> expectedFlow = {"TITLE_SCREEN", "LEVEL_LOADING", "LEVEL_STARTING", "PLAYING",
                                                 "LEVEL_COMPLETE"};
  EXPECT_EQ(flow, expectedFlow);

  const auto results = game.Lines("run_result");
  ASSERT_EQ(results.size(), 1u);
  const auto& result = results[0];
  EXPECT_EQ(result["won"], c.won);
  EXPECT_EQ(result["reason"], std::string(c.reason));
  // The score is the sum of what made it up, times the multiplier.
  int sum = 0;
  for (const auto& [type, part] : result["breakdown"].items()) sum += part["points"].get<int>();
  EXPECT_EQ(result["score"].get<int>(), sum * result["multiplier"].get<int>());
  EXPECT_EQ(result["counters"]["m_nTotalTouchdownCount"], c.won ? 1 : 0);
  if (c.won) {
    EXPECT_GT(result["breakdown"]["TIME_BONUS"]["points"].get<int>(), 0);
  }
}

// Level 1's defender stands at x = 8 on the 30; a straight run passes it by, a slight
// turn right meets it, a longer one carries the runner over the right sideline. Level 4
// has a 53 s limit, which a runner turning circles near his own goal line never beats.
INSTANTIATE_TEST_SUITE_P(
    ShippedLevels, WholeRunTest,
    ::testing::Values(WholeRun{"Touchdown", 1, {}, kEnded, true, "Touchdown"},
                      WholeRun{"TackledByADefender", 1, {{65, 0.4f}, {75, 0.0f}}, kReplayed, false, "Defender - Truck"},
                      WholeRun{"LeavesTheField", 1, {{65, 0.4f}, {125, 0.0f}}, kEnded, false, "Out of Bounds"},
                      WholeRun{"TimeRunsOut", 4, {{5, -0.8f}}, kEnded, false, "Time"}),
    [](const ::testing::TestParamInfo<WholeRun>& info) { return std::string(info.param.name); });

}  // namespace
