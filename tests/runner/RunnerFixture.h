#pragma once
// A flat test field: a floor collider, the game flow, the in-run manager, the audio
// object, the replay manager and the player service with its controller, and a runner
// spawned from the shipped runner model. The log and the trace are kept in memory.
#include "core/Main.h"
#include "core/cGameManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "presentation/cAudioManager.h"
#include "presentation/cReplayManager.h"
#include "progression/cTraitsUpgradeData.h"
#include "run/cEnemyAI.h"
#include "run/cEnemyAttackData.h"
#include "run/cGameModeManager.h"
#include "run/cLevelManager.h"
#include "run/cLevelTRVK.h"
#include "run/cPawn.h"
#include "run/cPlayerController.h"
#include "run/cPlayerManager.h"
#include "run/cRunnerModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace runner_test {

constexpr float kFrame = 0.02f;  // one physics step per frame
constexpr int kFloorLayer = 8;

class RunnerFixture : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::Trace::CaptureTo(&trace);
    logSink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& text) {
      logs.push_back({level, text});
    });
    engine::Time::SetFixedDeltaTime(kFrame);
    engine.AddModule(std::make_unique<engine::PhysicsWorld>());
    input = engine.AddModule(std::make_unique<engine::Input>());
    {
      engine::Engine::BuildScope build;
      engine::GameObject* floor = engine::GameObject::Create("Floor");
      floor->SetLayer(kFloorLayer);
      floor->transform().SetPosition({0, -0.5f, 0});
      floor->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 400});
      auto* managers = engine::GameObject::Create("Managers");
      flow = managers->AddComponent<cGameManager>();
      run = managers->AddComponent<cGameModeManager>();
      audio = managers->AddComponent<cAudioManager>();
      replay = managers->AddComponent<cReplayManager>();
      levels = managers->AddComponent<cLevelManager>();
      auto* playerObject = engine::GameObject::Create("PlayerManager");
      controller = playerObject->AddComponent<cPlayerController>();
      players = playerObject->AddComponent<cPlayerManager>();
      players->m_TraitUpgradeData = traits;
      players->m_CharacterPrefab = [] { return cRunnerModel::Build(false); };
      players->m_KelvarPrefab = [] { return cRunnerModel::Build(true); };
      players->m_FootballProp = [] { return cRunnerModel::BuildFootball(); };
      AddServices();
    }
    level = std::make_shared<cLevelTRVK>();
    level->m_vSpawnPosition = glm::vec3(0.0f);
    level->m_qSpawnRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    levels->m_currentLevel = level;
    engine.Frame(kFrame);
    Spawn();
  }

  void TearDown() override {
    engine::Log::RemoveSink(logSink);
    engine::Trace::CaptureTo(nullptr);
  }

  // More of the main scene, made with the rest.
  virtual void AddServices() {}

  void Spawn() {
    players->SpawnPlayer();
    runner = players->m_CharacterPawn.get();
    ASSERT_NE(runner, nullptr);
    engine.Frame(kFrame);  // the runner's start-up
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
  void RunFor(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // Into play, with the runner handed back to RUNNING by its run-start animation.
  void StartPlay() {
    run->SetState(cGameModeManager::InGameState::Gameplay);
    for (int i = 0; i < 100 && runner->GetState() != cPawn::eState::RUNNING; ++i) engine.Frame(kFrame);
    ASSERT_EQ(runner->GetState(), cPawn::eState::RUNNING);
  }

  // A defender standing at `at` doing `state`, registered for this run.
  cEnemyAI* Defender(const glm::vec3& at, cEnemyAttackData::AttackType type, cEnemyAI::eState state) {
    auto* object = engine::GameObject::Create("Defender");
    object->transform().SetPosition(at);
    auto* ai = object->AddComponent<cEnemyAI>();
    auto attack = std::make_shared<cEnemyAttackData>();
    attack->m_AttackTypes = type;
    ai->m_AttackData = attack;
    ai->SetState(state);
    run->RegisterEnemy(ai);
    return ai;
  }

  int LogCount(const std::string& text) const {
    return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const auto& l) { return l.second == text; }));
  }
  int SoundCount(cAudioManager::eSound sound) const {
    int n = 0;
    for (const auto& line : trace)
      if (line.value("kind", "") == "sound" && line.contains("id") && line["id"] == static_cast<int>(sound)) ++n;
    return n;
  }

  cRunData& RunData() { return flow->m_RunData; }

  engine::Engine engine;
  engine::Input* input = nullptr;
  std::vector<nlohmann::json> trace;
  std::vector<std::pair<engine::LogLevel, std::string>> logs;
  int logSink = 0;
  std::shared_ptr<cTraitsUpgradeData> traits = std::make_shared<cTraitsUpgradeData>();
  cGameManager* flow = nullptr;
  cGameModeManager* run = nullptr;
  cAudioManager* audio = nullptr;
  cReplayManager* replay = nullptr;
  cLevelManager* levels = nullptr;
  cPlayerController* controller = nullptr;
  cPlayerManager* players = nullptr;
  std::shared_ptr<cLevelTRVK> level;
  cPawn* runner = nullptr;
};

}  // namespace runner_test
