/*
 * Runs the runner into defenders that have an active ragdoll, stepping real frames so that the
 * contact comes from the simulation instead of a direct call to the rules. One test needs play to
 * have started, the other that it has not.
 */
#include "support/RunnerFixture.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace runner_test {
namespace {

using Enemy = cEnemyAI::eState;
using Score = cGameModeManager::eScoreType;

// A defender standing with its active ragdoll, as far as the contact rules need one.
class RagdollContact : public RunnerFixture {
protected:
  cEnemyAI* StandingDefender(const glm::vec3& at, Enemy state) {
    return RunnerFixture::StandingDefender(at, cEnemyAttackData::AttackType::TackleHigh, state, true);
  }
};

TEST_F(RagdollContact, TruckingRunnerKnocksOutTheDefenderItRunsIntoAndStaysUp) {
  StartPlay();
  cEnemyAI* defender = StandingDefender(runner->transform().position() + glm::vec3(0, 0, 6), Enemy::CHASING);
  Frames(1);
  runner->Truck(true);
  // The hold is renewed before each frame, and the loop stops at the first knock-out. The limit of
  // 200 frames makes a missed contact fail below instead of hanging.
  for (int i = 0; i < 200 && RunData().m_nTotalKnockedOutDefenderCount == 0; ++i) {
    runner->Truck(true);
    Frames(1);
  }
  EXPECT_EQ(RunData().m_nTotalKnockedOutDefenderCount, 1);
  EXPECT_EQ(run->m_ScoreCountTracker.GetScore(Score::TRUCK), 600);
  EXPECT_TRUE(runner->CheckEnemyAlreadyDodged(defender));
  RunFor(0.5f);
  EXPECT_EQ(RunData().m_nTotalKnockedOutDefenderCount, 1) << "one knock-out per defender";
  EXPECT_FALSE(runner->IsCurrentlyInAnyFailState());
}

TEST_F(RagdollContact, BeforePlayARunIntoADefenderKnocksNobodyDown) {
  run->SetState(cGameModeManager::InGameState::Countdown);
  // Only 0.6 ahead and already tackling, so that the countdown state is what prevents the
  // knock-down.
  StandingDefender(runner->transform().position() + glm::vec3(0, 0, 0.6f), Enemy::TACKLING_HIGH);
  RunFor(1.0f);
  EXPECT_FALSE(runner->HasKnockedDownReason());
  EXPECT_EQ(LogCount("Player reset"), 0);
}

}  // namespace
}  // namespace runner_test
