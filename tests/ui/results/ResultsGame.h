#pragma once
// The whole game booted to the title, with a run's end set up by hand: the level, the
// score the run made, won or lost, and a new run count, then the results or game-over
// page shown as the game flow shows it.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "engine/render/Image.h"
#include "progression/cExperienceManager.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "ui/cUIManager.h"
#include "ui/results/cGameOverScreen.h"
#include "ui/results/cLevelUpScreen.h"
#include "ui/results/cResultScreen.h"

#include <gtest/gtest.h>

#include <memory>

class ResultsGame : public ::testing::Test {
protected:
  using P = cPage::ePage;
  using Score = cGameModeManager::eScoreType;
  using Player = cSaveDataComponent_Player::cSaveDataPlayer;

  void SetUp() override {
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.ReachState(cGameManager::eState::TITLE_SCREEN));
    // Levels of this test's own: the loaded list is shared with the rest of the process.
    auto* levels = Main::LevelManager.get();
    auto list = std::make_shared<cLevelListTRVK>(*levels->m_LevelList);
    for (auto& level : list->m_Levels)
      if (level) level = std::make_shared<cLevelTRVK>(*level);
    levels->m_LevelList = list;
  }

  cLevelTRVK& Level(int index) { return *Main::LevelManager->m_LevelList->m_Levels[static_cast<size_t>(index)]; }
  Player& Record() { return *Main::SaveDataPlayer(); }
  cGameModeManager& Run() { return *Main::GameModeManager; }
  cExperienceManager& Experience() { return *Main::m_ExperienceManager; }

  // A run of this level just ended: its score cleared, a new run counted.
  void NewRun(int levelIndex, bool won) {
    ASSERT_TRUE(Main::LevelManager->SetLevel(levelIndex));
    cGameModeManager& run = Run();
    run.m_ScoreCountTracker.Reset();
    run.m_nScore = 0;
    run.m_nScoreMultiplier = 1;
    run.HasCollectedx2Bonus = false;
    run.m_bWon = won;
    ++run.m_nPlayCount;
  }
  void Scored(Score type, int points) {
    Run().m_ScoreCountTracker.AddToCounter(type, points);
    Run().m_nScore += points;
  }
  // Shows the page and lets it come in.
  void Show(P page) {
    cUIManager::Show(page);
    game.Frames(30);
  }
  void Hide(P page) {
    cUIManager::Hide(page);
    game.Frames(30);
  }
  // Shows, tallies and hides the results of a won run of this level and score.
  void WinWith(int levelIndex, int score) {
    NewRun(levelIndex, true);
    Scored(Score::ZONE, score);
    Show(P::RESULTS_SCREEN);
    game.Frames(180);
    Hide(P::RESULTS_SCREEN);
  }
  cResultScreen& Results() { return *Main::m_ResultScreen; }
  int GoldStarsShown() {
    int n = 0;
    for (const auto& star : Results().m_GoldStars) n += star.m_Sprite1->enabled() ? 1 : 0;
    return n;
  }
  int TotalExperience() {
    const cExperienceManager& xp = Experience();
    int total = xp.m_nCurrentExp;
    for (int level = 1; level < xp.m_nCurrentLevel; ++level) total += xp.GetRequiredExperienceForLevel(level);
    return total;
  }

  GameHarness game;
};
