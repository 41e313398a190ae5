/*
 * Builds the scene in SetUp and leaves raw pointers to its components for derived tests, which
 * then advance frames and read back what was traced and logged. Capture starts before any object
 * exists, and the trace is cleared after the first frame, so trace lines come from the test's own
 * actions. The log is not cleared and still holds entries from set-up.
 */
#pragma once
// A run without a stadium: the game flow, the in-run manager, the sponsor tracker, the
// audio object and the player service in one scene, a runner that does nothing but
// hold its state, and the trace and log kept in memory.
#include "core/Main.h"
#include "core/cGameManager.h"
#include "core/cSaveDataComponent_Player.h"
#include "core/cSaveDataComponent_Stats.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/input/Input.h"
#include "presentation/cAudioManager.h"
#include "progression/cSponsorsManager.h"
#include "run/cCountDown.h"
#include "run/cGameModeManager.h"
#include "run/cLevelManager.h"
#include "run/cLevelTRVK.h"
#include "run/cPawn.h"
#include "run/cPlayerManager.h"
#include "ui/cScoreGameplayPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace run_test {

class RunFixture : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::Trace::CaptureTo(&trace);
    // The sink captures this fixture by pointer, so TearDown has to remove it before the fixture
    // is destroyed.
    logSink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& text) {
      logs.push_back({level, text});
    });
    input = engine.AddModule(std::make_unique<engine::Input>());
    Main::LevelManager.reset();  // the level service refuses a second one
    {
      engine::Engine::BuildScope build;
      auto* saveData = engine::GameObject::Create("SaveData");
      saveData->AddComponent<cSaveDataComponent_Player>();
      saveData->AddComponent<cSaveDataComponent_Stats>();
      auto* managers = engine::GameObject::Create("Managers");
      flow = managers->AddComponent<cGameManager>();
      run = managers->AddComponent<cGameModeManager>();
      sponsors = managers->AddComponent<cSponsorsManager>();
      audio = managers->AddComponent<cAudioManager>();
      players = managers->AddComponent<cPlayerManager>();
      levels = managers->AddComponent<cLevelManager>();
      popup = engine::GameObject::Create("ScorePopup")->AddComponent<cScoreGameplayPopup>();
      runner = engine::GameObject::Create("Runner")->AddComponent<cPawn>();
    }
    popup->OnAwake();
    players->m_CharacterPawn = runner;
    // The fixture keeps its own shared pointer, so the level lives at least until the fixture
    // goes.
    level = std::make_shared<cLevelTRVK>();
    levels->m_currentLevel = level;
    engine.Frame(kFrame);
    trace.clear();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against
    // managers other than the ones built here.
    ASSERT_EQ(Main::GameModeManager.get(), run);
    ASSERT_EQ(Main::LevelManager.get(), levels);
  }

  // The engine is declared before the trace and log vectors and so is destroyed after them. Both
  // captures must be detached here, or anything written while the engine shuts down would go into
  // vectors that no longer exist.
  void TearDown() override {
    engine::Log::RemoveSink(logSink);
    engine::Trace::CaptureTo(nullptr);
  }

  // A countdown widget as the HUD page makes it.
  cCountDown* MakeCountdown() {
    auto* widget = engine::GameObject::Create("CountDown")->AddComponent<cCountDown>();
    widget->OnAwake();
    return widget;
  }

  void RunFor(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so float error cannot cost one: 3.5 s gives
    // 210 frames. Zero seconds runs none.
    for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) engine.Frame(kFrame);
  }

  // A set of three challenges, slot i naming list entry i.
  void DrawChallenges(cSponsorsManager::eChallengeTypes kind, int quantity) {
    using K = cSponsorsManager::eChallengeTypes;
    // The caller chooses the first challenge; the other two are fixed. Both lists are replaced
    // whole, so a second call leaves nothing of the first.
    sponsors->m_SponsorChallenges = {{kind, quantity}, {K::SCORE_TOUCHDOWNS, 5}, {K::AVOID_TACKLES, 50}};
    sponsors->m_CurrentSponsorChallenges = {Point3(0, 0, 0), Point3(1, 0, 0), Point3(2, 0, 0)};
  }

  // Returns copies in trace order. A line without a kind reads as an empty string and so matches
  // no named kind.
  std::vector<nlohmann::json> Lines(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (const auto& line : trace)
      if (line.value("kind", "") == kind) out.push_back(line);
    return out;
  }
  std::vector<std::string> SoundNames() const {
    std::vector<std::string> out;
    // Every sound line must carry a name, because this lookup has no fallback value.
    for (const auto& line : Lines("sound")) out.push_back(line["name"]);
    return out;
  }
  // Compares the whole text, not a part of it, and ignores the level.
  bool Logged(const std::string& text) const {
    for (const auto& entry : logs)
      if (entry.second == text) return true;
    return false;
  }

  engine::Engine engine;
  engine::Input* input = nullptr;
  std::vector<nlohmann::json> trace;
  std::vector<std::pair<engine::LogLevel, std::string>> logs;
  int logSink = 0;
  cGameManager* flow = nullptr;
  cGameModeManager* run = nullptr;
  cSponsorsManager* sponsors = nullptr;
  cAudioManager* audio = nullptr;
  cPlayerManager* players = nullptr;
  cLevelManager* levels = nullptr;
  cScoreGameplayPopup* popup = nullptr;
  cPawn* runner = nullptr;
  std::shared_ptr<cLevelTRVK> level;
};

}  // namespace run_test
