#pragma once
// What every in-run fixture stands on: an engine whose frames are all one length, the
// trace and the log kept in memory, the main scene's game flow, in-run manager and
// audio object, the level service's level, and the helpers the tests read them with.
// The fixtures add their modules, the rest of their scene and the runner.
#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"
#include "support/LogCapture.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class InRunHarness : public ::testing::Test {
protected:
  explicit InRunHarness(float frameSeconds) : m_Frame(frameSeconds) {}

  void SetUp() override {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    Main::LevelManager.reset();  // the level service refuses a second one
  }

  // The managers object with the flow, the in-run manager and the audio; made inside
  // the caller's build scope, which adds its own managers to it.
  engine::GameObject* AddManagers() {
    auto* managers = engine::GameObject::Create("Managers");
    flow = managers->AddComponent<cGameManager>();
    run = managers->AddComponent<cGameModeManager>();
    audio = managers->AddComponent<cAudioManager>();
    // Characters dress themselves as they start.
    characters = managers->AddComponent<cCharacterCreationManager>();
    characters->UseShippedContent();
    return managers;
  }
  // A blank level as the level service's current one.
  void UseNewLevel() {
    level = std::make_shared<cLevelTRVK>();
    levels->m_currentLevel = level;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(m_Frame);
  }
  void RunFor(float seconds) { Frames(static_cast<int>(seconds / m_Frame + 0.5f)); }

  std::vector<nlohmann::json> Lines(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (const auto& line : trace)
      if (line.value("kind", "") == kind) out.push_back(line);
    return out;
  }
  std::vector<std::string> SoundNames() const {
    std::vector<std::string> out;
    for (const auto& line : Lines("sound")) out.push_back(line["name"]);
    return out;
  }
  int SoundCount(cAudioManager::eSound sound) const {
    int n = 0;
    for (const auto& line : trace)
      if (line.value("kind", "") == "sound" && line.contains("id") && line["id"] == static_cast<int>(sound)) ++n;
    return n;
  }
  bool Logged(const std::string& text) const { return LogCount(text) > 0; }
  int LogCount(const std::string& text) const {
    return logs.Count(text);
  }

  cRunData& RunData() { return flow->m_RunData; }

  // Before the engine, so that they outlive it.
  TraceCapture trace;
  LogCapture logs;
  engine::Engine engine;
  engine::Input* input = nullptr;
  cGameManager* flow = nullptr;
  cGameModeManager* run = nullptr;
  cAudioManager* audio = nullptr;
  cCharacterCreationManager* characters = nullptr;
  cPlayerManager* players = nullptr;
  cLevelManager* levels = nullptr;
  std::shared_ptr<cLevelTRVK> level;
  cPawn* runner = nullptr;

private:
  float m_Frame;
};
