// The end of a run played through: a won run reaches the results, tallies and shows its
// stars, and Continue goes back to the career map with nothing of the level left; a lost
// run reaches game over and Retry starts the level again in the same stadium.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "engine/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "run/runner/cPawn.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"
#include "ui/results/cResultScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;
using Run = cGameModeManager::InGameState;

// The `true` makes the search take in inactive objects too, so a runner that was merely switched
// off after the run still counts as left behind.
int RunnersAlive() {
  int count = 0;
  for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes())
    for (engine::GameObject* root : scene->GetRootGameObjects())
      count += static_cast<int>(root->GetComponentsInChildren<cPawn>(true).size());
  return count;
}

// Reads the "game_state" log in order and gives the states entered from the first entry into
// `from` onwards, that entry included. The list is empty when `from` was never entered.
std::vector<std::string> StatesSince(const GameHarness& game, const std::string& from) {
  std::vector<std::string> states;
  bool started = false;
  for (const auto& line : game.Lines("game_state")) {
    // The `|=` latches: once `from` has been seen, the later lines are kept whatever they hold.
    // With TITLE_SCREEN, LEVEL_COMPLETE, LEADERBOARD in the log and `from` LEVEL_COMPLETE, the
    // last two come back.
    started |= line["to"] == from;
    if (started) states.push_back(line["to"]);
  }
  return states;
}

TEST(ResultsFlowTest, AWonRunTalliesShowsItsStarsAndContinueGoesBackToTheCareerMap) {
  // The results come at frame 2150 and the tally is over 2.5 s later; level 1's result
  // dialogue comes between Continue and the career map, and a tap moves it on.
  GameHarness game(GameHarness::Example("level1.jsonl") +
                   "{\"frame\": 2400, \"kind\": \"button\", \"button\": \"RESULT_CONTINUE\"}\n"
                   "{\"frame\": 2520, \"kind\": \"touch\", \"finger\": 0, \"phase\": \"began\", \"x\": 640, \"y\": 500}\n"
                   "{\"frame\": 2522, \"kind\": \"touch\", \"finger\": 0, \"phase\": \"ended\", \"x\": 640, \"y\": 500}\n");
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.ReachState(S::LEVEL_COMPLETE, 60 * 40));
  ASSERT_TRUE(Main::UIManager->IsPageActive(P::RESULTS_SCREEN));
  // One "results" line is logged when the results are computed and a second when the tally is
  // over, so exactly one here is what gives the wait for two below its meaning.
  const auto computed = game.Lines("results");
  ASSERT_EQ(computed.size(), 1u);
  EXPECT_EQ(computed[0]["score"], 300);
  EXPECT_EQ(computed[0]["stars"], 2) << "level 1 gives a second star at 300";

  // The tally ends about 150 frames after frame 2150, so near 2300: inside the limit of 200 and
  // before the scripted Continue at 2400, which leaves the page still up for the checks that
  // follow.
  ASSERT_TRUE(game.RunUntil([&game] { return game.Lines("results").size() == 2; }, 200)) << "the tally never ended";
  EXPECT_EQ(Main::m_ResultScreen->m_Tally.m_ScoreDisplayText->text(), "300");
  int starsShown = 0;
  for (const auto& star : Main::m_ResultScreen->m_GoldStars) starsShown += star.m_Sprite1->enabled() ? 1 : 0;
  EXPECT_EQ(starsShown, 2);
  EXPECT_NE(Main::LevelManager->GetContainerObject(), nullptr) << "the level stays behind its results";

  // Counted from about frame 2300, the limit of 500 covers the press at 2400, the dialogue and the
  // tap that ends at 2522.
  ASSERT_TRUE(game.ReachState(S::LEVEL_SELECT, 500)) << "Continue did not lead back";
  game.Frames(30);
  // The whole list is compared, so a state entered twice or an extra stop on the way fails as well
  // as a missing one.
  EXPECT_EQ(StatesSince(game, "LEVEL_COMPLETE"),
            (std::vector<std::string>{"LEVEL_COMPLETE", "LEADERBOARD", "LEVEL_SELECT"}));
  EXPECT_EQ(Main::LevelManager->GetContainerObject(), nullptr);
  EXPECT_EQ(RunnersAlive(), 0);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("DefaultStadium_Day"), nullptr);
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::RESULTS_SCREEN));
  // Levels are counted from 0 here: index 0 is level 1, and an unlocked index of 1 means level 2.
  EXPECT_EQ(Main::SaveDataPlayer()->GetLevelStars(0), 2);
  EXPECT_EQ(Main::SaveDataPlayer()->GetLevelUnlockedIndex(), 1) << "level 2 is open";
  EXPECT_EQ(Main::SaveDataStats()->GetNumberOfCompletedRuns(), 1) << "one run, counted once";
}

TEST(ResultsFlowTest, ALostRunReachesGameOverAndRetryStartsTheSecondRun) {
  // The replay loops until the touch at frame 2726; game over is in 16 frames later.
  GameHarness game(GameHarness::Example("level1-tackle.jsonl") + "{\"frame\": 2800, \"kind\": \"button\", \"button\": \"RESULT_RETRY\"}\n");
  ASSERT_TRUE(game.started);
  // A lost run ends in the same LEVEL_COMPLETE state as a won one; the page shown and GetWon tell
  // them apart. It is reached near frame 2742, which leaves some 58 frames before the scripted
  // Retry at 2800.
  ASSERT_TRUE(game.ReachState(S::LEVEL_COMPLETE, 60 * 50));
  EXPECT_TRUE(Main::UIManager->IsPageActive(P::GAME_OVER_SCREEN));
  EXPECT_FALSE(Main::GameModeManager->GetWon());
  EXPECT_EQ(Main::GameModeManager->GetPlayCount(), 1);

  ASSERT_TRUE(game.ReachState(S::LEVEL_STARTING, 200)) << "Retry did not start the level again";
  EXPECT_TRUE(Main::GameManager->m_bRetryLevel);
  ASSERT_TRUE(game.RunUntil([] { return Main::GameModeManager->GetGameState() == Run::Gameplay; }, 60 * 20))
      << "the second run never reached play";
  EXPECT_EQ(Main::GameModeManager->GetPlayCount(), 2);
  // Two would mean that the first run's runner outlived the retry, since inactive ones are counted
  // as well.
  EXPECT_EQ(RunnersAlive(), 1) << "one runner, the new one";
  EXPECT_NE(engine::SceneManager::GetSceneByName("DefaultStadium_Day"), nullptr) << "the stadium stayed loaded";
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::GAME_OVER_SCREEN));
  // There is no LEVEL_LOADING between the results and LEVEL_STARTING: a retry does not go through
  // the loading state, which fits the stadium staying loaded.
  EXPECT_EQ(StatesSince(game, "LEVEL_COMPLETE"),
            (std::vector<std::string>{"LEVEL_COMPLETE", "LEVEL_STARTING", "PLAYING"}));
  // The second run is still in play here, so the count must not have moved past the first.
  EXPECT_EQ(Main::SaveDataStats()->GetNumberOfCompletedRuns(), 1) << "the lost run, counted once";
}

TEST(ResultsFlowTest, RetryAfterAFirstWinMarksTheLevelAsReplayedAndContinueClearsIt) {
  GameHarness game(GameHarness::Example("level1.jsonl") + "{\"frame\": 2400, \"kind\": \"button\", \"button\": \"RESULT_RETRY\"}\n");
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.ReachState(S::LEVEL_COMPLETE, 60 * 40));
  // Read before the scripted Retry at frame 2400. The flag has to be set here for the final check,
  // that Continue clears it, to prove anything.
  EXPECT_TRUE(Main::m_ResultScreen->m_bLevelCompletedFirstTime);
  ASSERT_TRUE(game.ReachState(S::LEVEL_STARTING, 300));
  EXPECT_TRUE(Main::GameManager->m_bLevelCompletedAndRetried);
  ASSERT_TRUE(game.RunUntil([] { return Main::GameModeManager->GetGameState() == Run::Gameplay; }, 60 * 20));
  // Called directly while the second run is still in play, with no results page awaited. No frame
  // passes before the two checks below, so the flags must be cleared within the call itself.
  cButton::PerformAction(cButton::eButton::RESULT_CONTINUE, S::NONE, "ContinueButton");
  EXPECT_FALSE(Main::GameManager->m_bLevelCompletedAndRetried);
  EXPECT_FALSE(Main::m_ResultScreen->m_bLevelCompletedFirstTime);
}

}  // namespace
