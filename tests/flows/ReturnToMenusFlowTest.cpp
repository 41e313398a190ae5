// Every way from a run back to the menus, played by the game as the executable plays it:
// whichever road is taken, nothing of the level is left alive behind the menus - no
// placed feature, no defender still changing state, no runner, no stadium.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Scene.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "run/defenders/cEnemyAI.h"
#include "run/field/cEditableObstacle.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "run/runner/cPawn.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using S = cGameManager::eState;

template <class T>
int AliveInLoadedScenes() {
  int count = 0;
  for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes())
    for (engine::GameObject* root : scene->GetRootGameObjects())
      count += static_cast<int>(root->GetComponentsInChildren<T>(true).size());
  return count;
}

cGameManager& Flow() { return *Main::GameManager; }

// A completed, uncollected challenge: the title and the career map divert to its collection.
void CompleteAChallenge() {
  auto* sponsors = Main::SponsorManager.get();
  sponsors->m_SponsorChallenges.assign(3, cSponsorsManager::sSponsorChallenge{});
  for (auto& c : sponsors->m_SponsorChallenges) c.m_Quantity = 5;
  sponsors->m_CurrentSponsorChallenges() = {Point3(0, 5, 0), Point3(1, 0, 0), Point3(2, 0, 0)};
  sponsors->m_vHasCollectedChallenge() = {false, false, false};
}

struct ReturnPath {
  const char* name;
  S from;                       // where the run is left from
  std::function<void()> leave;  // the requests that leave it
  S menu;                       // the menu it ends in
};

void PrintTo(const ReturnPath& path, std::ostream* os) { *os << path.name; }

class ReturnToMenusFlowTest : public ::testing::TestWithParam<ReturnPath> {};

TEST_P(ReturnToMenusFlowTest, LeavesNoLevelFeatureAlive) {
  const ReturnPath& path = GetParam();
  // Level 40: defenders that go down and get up, so one is still busy when the run ends.
  GameHarness game(GameHarness::Example("level40-truck.jsonl"));
  ASSERT_TRUE(game.started);
  if (path.from == S::PAUSED) {
    ASSERT_TRUE(game.RunUntil([] {
      return Main::GameModeManager && Main::GameModeManager->GetGameState() == cGameModeManager::InGameState::Gameplay;
    }));
    game.Frames(300);
    Flow().StartState(S::PAUSED);
  } else {
    ASSERT_TRUE(game.ReachState(S::LEVEL_COMPLETE, 60 * 60));
  }
  ASSERT_GT(AliveInLoadedScenes<cEnemyAI>(), 0) << "the run had no defenders to leave behind";

  path.leave();
  ASSERT_TRUE(game.ReachState(path.menu, 300)) << "never reached the menu";
  const int inMenuAt = engine::Time::frameCount();
  game.Frames(600);  // long enough for a trucked defender to have got up

  EXPECT_EQ(Main::LevelManager->GetContainerObject(), nullptr);
  EXPECT_EQ(AliveInLoadedScenes<cEditableObstacle>(), 0);
  EXPECT_EQ(AliveInLoadedScenes<cEnemyAI>(), 0);
  EXPECT_TRUE(Main::GameModeManager->GetEnemyList().empty());
  EXPECT_EQ(AliveInLoadedScenes<cPawn>(), 0) << "the runner stayed";
  EXPECT_EQ(engine::SceneManager::GetSceneByName("DefaultStadium_Overcast"), nullptr);
  for (const auto& line : game.Lines("defender_state"))
    EXPECT_LE(line.value("frame", 0), inMenuAt) << "a defender still played in the menus: " << line.dump();
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoad, ReturnToMenusFlowTest,
    ::testing::Values(
        ReturnPath{"ResultsContinue", S::LEVEL_COMPLETE, [] { Main::GameModeManager->EndGameToLevelSelect(); },
                   S::LEVEL_SELECT},
        ReturnPath{"ForfeitFromThePause", S::PAUSED, [] { Main::GameModeManager->EndGameToLevelSelect(); },
                   S::LEVEL_SELECT},
        ReturnPath{"PauseTransitionToTheCareerMap", S::PAUSED, [] { Flow().TransitionToState(S::LEVEL_SELECT); },
                   S::LEVEL_SELECT},
        ReturnPath{"ResultsToTheTitle", S::LEVEL_COMPLETE, [] { Flow().StartState(S::TITLE_SCREEN); },
                   S::TITLE_SCREEN},
        ReturnPath{"ResultsToTheCareerMap", S::LEVEL_COMPLETE, [] { Flow().StartState(S::LEVEL_SELECT); },
                   S::LEVEL_SELECT},
        ReturnPath{"ResultsToTheSignUp", S::LEVEL_COMPLETE, [] { Flow().StartState(S::CHARACTER_SELECT); },
                   S::CHARACTER_SELECT},
        ReturnPath{"ResultsToTheSettingsThenTheTitle", S::LEVEL_COMPLETE,
                   [] {
                     Flow().StartState(S::SETTINGS);
                     Flow().StartState(S::TITLE_SCREEN);
                   },
                   S::TITLE_SCREEN},
        ReturnPath{"ResultsToTheTitleByWayOfTheDailyReward", S::LEVEL_COMPLETE,
                   [] {
                     Flow().m_nBootCount = 2;
                     Main::SaveDataPlayer()->SetLastDailyLoginDate(0);  // never logged in: a new day
                     Flow().StartState(S::TITLE_SCREEN);
                     EXPECT_EQ(Flow().m_State, S::DAILY_REWARDS);
                     Flow().StartState(S::TITLE_SCREEN);
                   },
                   S::TITLE_SCREEN},
        ReturnPath{"ResultsToTheTitleByWayOfTheChallengeCollection", S::LEVEL_COMPLETE,
                   [] {
                     CompleteAChallenge();
                     Flow().StartState(S::TITLE_SCREEN);
                     EXPECT_EQ(Flow().m_State, S::SPONSOR_COLLECTION);
                     Main::SponsorManager->m_vHasCollectedChallenge() = {true, false, false};
                     Flow().StartStateInteruptedByCollection();
                   },
                   S::TITLE_SCREEN}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
