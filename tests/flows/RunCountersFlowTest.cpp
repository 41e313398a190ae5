// The run counters through whole runs: what each run reports, what a pause counts and
// what the stars of the results give a star challenge.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "ui/cButton.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;
using K = cSponsorsManager::eChallengeTypes;
using Run = cGameModeManager::InGameState;

cSponsorsManager& Sponsors() { return *Main::SponsorManager; }
cSaveDataComponent_Player::cSaveDataPlayer& Record() { return *Main::SaveDataPlayer(); }
bool InRunState(Run state) { return Main::GameModeManager && Main::GameModeManager->m_eGameState == state; }

// Level 1 from the career map, left to run straight: the first time to its touchdown,
// the second into a tackle. `during` runs once the run is in play. False when the run
// never ended.
bool PlayLevel1(GameHarness& game, const std::function<void()>& during = {}) {
  Main::GameManager->StartState(S::LEVEL_SELECT);
  if (!Main::LevelManager->SetLevel(0)) return false;
  cButton::PerformAction(cButton::eButton::SET_GAME_STATE, S::LEVEL_LOADING, "test");
  auto inPlay = [] { return InRunState(Run::Gameplay); };
  // The tutorial shows on the first visit only.
  game.RunUntil([&] { return Main::UIManager->IsPageActive(P::NARRATIVE_SCREEN) || inPlay(); }, 1500);
  if (!game.TapThroughDialogue()) return false;
  if (during) {
    if (!game.RunUntil(inPlay)) return false;
    during();
  }
  // A lost run's replay loops until the player touches.
  game.RunUntil([] { return InRunState(Run::Replay) || Main::GameManager->m_State == S::LEVEL_COMPLETE; }, 4000);
  if (InRunState(Run::Replay))
    engine::Input::Instance()->PushTouch(0, engine::TouchPhase::Began, {300, 300}, engine::Time::unscaledTimeAsDouble() + 0.001);
  return game.ReachState(S::LEVEL_COMPLETE, 600);
}

TEST(RunCountersFlow, EachRunReportsOnlyItsOwnCountersBeforeAnySetIsDrawn) {
  GameHarness game;
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
  ASSERT_FALSE(Sponsors().HasChallenges()) << "a fresh player has no set";
  ASSERT_TRUE(PlayLevel1(game));
  ASSERT_TRUE(PlayLevel1(game));
  const auto results = game.Lines("run_result");
  ASSERT_EQ(results.size(), 2u);
  for (const auto& result : results) {
    EXPECT_EQ(result["counters"]["m_nTotalTouchdownCount"], result["won"] ? 1 : 0) << result.dump();
    EXPECT_LE(result["counters"]["m_nTotalScore"].get<int>(), result["score"].get<int>()) << result.dump();
  }
}

TEST(RunCountersFlow, APauseCountsNoCompletedRunAndTheRunsEndCountsOne) {
  GameHarness game;
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
  const int before = Main::SaveDataStats()->GetNumberOfCompletedRuns();
  ASSERT_TRUE(PlayLevel1(game, [&game, before] {
    for (int pause = 0; pause < 2; ++pause) {
      cButton::PerformAction(cButton::eButton::GAMEPLAY_PAUSE, S::NONE, "test");
      ASSERT_EQ(Main::GameManager->m_State, S::PAUSED);
      EXPECT_EQ(Main::SaveDataStats()->GetNumberOfCompletedRuns(), before) << "a pause ends no run";
      game.Frames(10);
      cButton::PerformAction(cButton::eButton::GAMEPLAY_PAUSE, S::NONE, "test");
      ASSERT_EQ(Main::GameManager->m_State, S::PLAYING);
    }
  }));
  game.Frames(120);  // the results page has come in
  EXPECT_EQ(Main::SaveDataStats()->GetNumberOfCompletedRuns(), before + 1);
}

TEST(RunCountersFlow, AStarChallengeProgressesByTheStarsTheResultsGive) {
  GameHarness game;
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
  Main::GameManager->StartState(S::SPONSORS);
  game.Frames(60);
  ASSERT_TRUE(Sponsors().HasChallenges()) << "opening the challenge page drew a set";
  // The hard slot becomes the list's hard star challenge.
  bool placed = false;
  const auto& list = Sponsors().m_SponsorChallenges;
  for (size_t i = 0; i < list.size() && !placed; ++i)
    if (list[i].m_ChallengeType == K::EARN_STARS && list[i].m_Difficulty == cSponsorsManager::eDifficulty::HARD) {
      Record().GetSponsorChallenges()[2] = Point3(static_cast<int>(i), 0, 0);
      placed = true;
    }
  ASSERT_TRUE(placed) << "the list has a hard star challenge";
  Main::GameManager->StartState(S::TITLE_SCREEN);

  ASSERT_TRUE(PlayLevel1(game));
  ASSERT_EQ(game.Lines("run_result").back()["reason"], "Touchdown");
  game.Frames(120);  // the results page has come in
  const int won = Record().GetLevelStars(0);
  ASSERT_GT(won, 0);
  EXPECT_EQ(Record().GetSponsorChallenges()[2].y, won);
}

}  // namespace
