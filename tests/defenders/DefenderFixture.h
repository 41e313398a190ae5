#pragma once
// The runner's flat field with a navmesh over it, and defenders made the way a
// stadium makes them: body with navmesh agent, animator on the defenders' controller
// and the AI, under a holder object.
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "runner/RunnerFixture.h"

namespace defender_test {

using runner_test::kFrame;
using Attack = cEnemyAttackData::AttackType;
using Enemy = cEnemyAI::eState;

class DefenderFixture : public runner_test::RunnerFixture {
protected:
  ModuleOptions Modules() override { return {.device = false}; }

  void SetUp() override {
    RunnerFixture::SetUp();
    navMesh = modules.navMesh;
    engine::NavMeshBuildSources sources;
    sources.AddGround({0, 0, 0}, 100.0f, 300.0f);
    ASSERT_TRUE(navMesh->Build(sources));
  }

  // Standing at `at`, facing down the field towards the runner's start.
  cEnemyAI* MakeDefender(const glm::vec3& at, Attack type, float speed = 5.0f) {
    engine::Engine::BuildScope build;
    engine::GameObject* holder = engine::GameObject::Create("Defender holder");
    engine::GameObject* body = engine::GameObject::Create("Defender", &holder->transform());
    body->transform().SetPosition(at);
    body->transform().SetRotation(engine::Mathf::Euler(0, 180, 0));
    auto* agent = body->AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(speed);
    agent->SetAcceleration(8.0f);
    agent->SetStoppingDistance(0.5f);
    auto* animator = body->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load("characters/defender_animator.json"));
    auto* ai = body->AddComponent<cEnemyAI>();
    auto data = std::make_shared<cEnemyAttackData>();
    data->m_AttackTypes = type;
    ai->m_AttackData = data;
    return ai;
  }

  engine::NavMesh* navMesh = nullptr;
};

}  // namespace defender_test
