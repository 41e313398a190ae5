#pragma once
// A flat test field: a floor collider, the game flow, the in-run manager, the audio
// object, the replay manager and the player service with its controller, and a runner
// spawned from the shipped runner model. The log and the trace are kept in memory.
#include "app/StandardModules.h"
#include "engine/Mathf.h"
#include "engine/Resources.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/ragdoll/PuppetBehaviour.h"
#include "platform/ragdoll/Ragdoll.h"
#include "platform/ragdoll/RagdollDefinition.h"
#include "presentation/replay/cReplayManager.h"
#include "progression/cTraitsUpgradeData.h"
#include "run/defenders/cEnemyAI.h"
#include "run/defenders/cEnemyAttackData.h"
#include "run/level/cLevelTemplates.h"
#include "run/runner/cPlayerController.h"
#include "run/runner/cRunnerModel.h"
#include "support/InRunHarness.h"

namespace runner_test {

constexpr float kFrame = 0.02f;  // one physics step per frame
constexpr int kFloorLayer = 8;

class RunnerFixture : public InRunHarness {
protected:
  RunnerFixture() : InRunHarness(kFrame) {}

  void SetUp() override {
    InRunHarness::SetUp();
    engine::Time::SetFixedDeltaTime(kFrame);
    modules = AddStandardModules(engine, Modules());
    input = modules.input;
    {
      engine::Engine::BuildScope build;
      engine::GameObject* floor = engine::GameObject::Create("Floor");
      floor->SetLayer(kFloorLayer);
      floor->transform().SetPosition({0, -0.5f, 0});
      floor->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 400});
      auto* managers = AddManagers();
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
    UseNewLevel();
    level->m_vSpawnPosition = glm::vec3(0.0f);
    level->m_qSpawnRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    engine.Frame(kFrame);
    Spawn();
  }

  // The field's modules: input and physics; fixtures that need more ask here.
  virtual ModuleOptions Modules() { return {.navigation = false, .device = false}; }
  // More of the main scene, made with the rest.
  virtual void AddServices() {}

  void Spawn() {
    players->SpawnPlayer();
    runner = players->m_CharacterPawn.get();
    ASSERT_NE(runner, nullptr);
    engine.Frame(kFrame);  // the runner's start-up
  }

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

  // A defender as a stadium holds one, under its model object and facing down the field
  // towards the runner's start; with its active ragdoll where the contact rules need it.
  cEnemyAI* StandingDefender(const glm::vec3& at, cEnemyAttackData::AttackType type, cEnemyAI::eState state,
                             bool withRagdoll) {
    engine::Engine::BuildScope build;
    engine::GameObject* holder = engine::GameObject::Create("Defender model");
    engine::GameObject* body = engine::GameObject::Create("Defender", &holder->transform());
    body->transform().SetPosition(at);
    body->transform().SetRotation(engine::Mathf::Euler(0, 180, 0));
    auto* ai = body->AddComponent<cEnemyAI>();
    auto attack = std::make_shared<cEnemyAttackData>();
    attack->m_AttackTypes = type;
    ai->m_AttackData = attack;
    ai->SetState(state);
    if (withRagdoll) {
      engine::Skeleton::Load("characters/skeleton.json")->Instantiate(body->transform());
      auto* ragdoll = engine::GameObject::Create(platform::Ragdoll::kRootName, &holder->transform())
                          ->AddComponent<platform::Ragdoll>();
      const auto definition = engine::Resources::LoadJson("characters/defender_ragdoll.json");
      EXPECT_TRUE(ragdoll->Setup(body->transform(), platform::RagdollDefinition::FromJson(*definition)));
      ragdoll->SetOwner(ai);
      ragdoll->behaviour()->groundLayers = 1u << kFloorLayer;
      ai->m_Ragdoll = ragdoll;
      ai->m_RagdollBehaviour = ragdoll->behaviour();
    }
    run->RegisterEnemy(ai);
    return ai;
  }

  // Career level `index` (from 0) as the level builder builds it on the test field.
  void BuildCareerLevel(int index) {
    cLevelTemplates::SetupLevelManager(*levels, true);
    levels->SetLevel(index);
    ASSERT_NE(levels->m_currentLevel, nullptr);
    levels->StartRoutine(levels->CreateLevelFeatures());
    for (int i = 0; i < 10 && levels->IsCreatingLevel(); ++i) Frames(1);
    ASSERT_FALSE(levels->IsCreatingLevel());
  }

  std::shared_ptr<cTraitsUpgradeData> traits = std::make_shared<cTraitsUpgradeData>();
  cReplayManager* replay = nullptr;
  cPlayerController* controller = nullptr;
  StandardModules modules;
};

}  // namespace runner_test
