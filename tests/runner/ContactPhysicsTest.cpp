/*
 * Runs the runner into a defender with a real ragdoll and checks who is knocked down, both in play
 * and before it. The defender is built with the parts the contact rules look at: a skeleton, a
 * ragdoll set up on it, attack data and a place in the run's enemy list. The tests then let
 * physics frames produce the contact instead of calling the contact handlers.
 */
#include "RunnerFixture.h"

#include "engine/Mathf.h"
#include "engine/Resources.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "platform/ragdoll/PuppetBehaviour.h"
#include "platform/ragdoll/Ragdoll.h"
#include "platform/ragdoll/RagdollDefinition.h"

namespace runner_test {
namespace {

using Enemy = cEnemyAI::eState;
using Score = cGameModeManager::eScoreType;

// A defender standing with its active ragdoll, as far as the contact rules need one.
class RagdollContact : public RunnerFixture {
protected:
  // The order matters: the skeleton must be under the body before the ragdoll is set up on it, and
  // the behaviour is fetched from the ragdoll after Setup. The body is turned 180 degrees about Y,
  // so it faces back down the field towards the runner.
  cEnemyAI* StandingDefender(const glm::vec3& at, Enemy state) {
    engine::Engine::BuildScope build;
    engine::GameObject* holder = engine::GameObject::Create("Defender model");
    engine::GameObject* body = engine::GameObject::Create("Defender", &holder->transform());
    body->transform().SetPosition(at);
    body->transform().SetRotation(engine::Mathf::Euler(0, 180, 0));
    engine::Skeleton::Load("characters/skeleton.json")->Instantiate(body->transform());
    auto* ai = body->AddComponent<cEnemyAI>();
    auto attack = std::make_shared<cEnemyAttackData>();
    attack->m_AttackTypes = cEnemyAttackData::AttackType::TackleHigh;
    ai->m_AttackData = attack;
    ai->SetState(state);
    auto* ragdoll = engine::GameObject::Create(platform::Ragdoll::kRootName, &holder->transform())
                        ->AddComponent<platform::Ragdoll>();
    const auto definition = engine::Resources::LoadJson("characters/defender_ragdoll.json");
    EXPECT_TRUE(ragdoll->Setup(body->transform(), platform::RagdollDefinition::FromJson(*definition)));
    ragdoll->SetOwner(ai);
    // The ground mask is a bit set, so floor layer 8 becomes 1 shifted left by 8, or 256.
    ragdoll->behaviour()->groundLayers = 1u << kFloorLayer;
    ai->m_Ragdoll = ragdoll;
    ai->m_RagdollBehaviour = ragdoll->behaviour();
    run->RegisterEnemy(ai);
    return ai;
  }
};

TEST_F(RagdollContact, TruckingRunnerKnocksOutTheDefenderItRunsIntoAndStaysUp) {
  StartPlay();
  cEnemyAI* defender = StandingDefender(runner->transform().position() + glm::vec3(0, 0, 6), Enemy::CHASING);
  Frames(1);
  runner->Truck(true);
  // Truck is pushed again before every frame to keep the move held, and the loop gives the runner
  // at most 4 s to cover the 6 m.
  for (int i = 0; i < 200 && RunData().m_nTotalKnockedOutDefenderCount == 0; ++i) {
    runner->Truck(true);
    Frames(1);
  }
  EXPECT_EQ(RunData().m_nTotalKnockedOutDefenderCount, 1);
  EXPECT_EQ(run->m_ScoreCountTracker.GetScore(Score::TRUCK), 600);
  EXPECT_TRUE(runner->CheckEnemyAlreadyDodged(defender));
  // The bodies may go on touching after the first hit, so another half second checks that further
  // contacts do not count again.
  RunFor(0.5f);
  EXPECT_EQ(RunData().m_nTotalKnockedOutDefenderCount, 1) << "one knock-out per defender";
  EXPECT_FALSE(runner->IsCurrentlyInAnyFailState());
}

TEST_F(RagdollContact, BeforePlayARunIntoADefenderKnocksNobodyDown) {
  run->SetState(cGameModeManager::InGameState::Countdown);
  // At 0.6 m the tackling defender is close enough to matter at once, yet during the countdown the
  // runner must get no knock-down reason and must not be reset.
  StandingDefender(runner->transform().position() + glm::vec3(0, 0, 0.6f), Enemy::TACKLING_HIGH);
  RunFor(1.0f);
  EXPECT_FALSE(runner->HasKnockedDownReason());
  EXPECT_EQ(LogCount("Player reset"), 0);
}

}  // namespace
}  // namespace runner_test
