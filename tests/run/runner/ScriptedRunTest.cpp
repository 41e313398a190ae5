#include "support/TouchRunFixture.h"

#include "platform/device/DeviceWindow.h"
#include "run/input/SubFrameInput.h"
#include "run/input/cInputManager.h"
#include "ui/hud/cGameplayControlButtonsListener.h"

namespace runner_test {
namespace {

using State = cPawn::eState;
using Enemy = cEnemyAI::eState;
using Attack = cEnemyAttackData::AttackType;
using Score = cGameModeManager::eScoreType;
using engine::TouchPhase;

// A run driven only by touches and the HUD buttons, with swipes on (tilt steering off),
// past defenders of every kind standing in the runner's lane.
class ScriptedRun : public TouchRunFixture {
protected:
  void SetUp() override {
    TouchRunFixture::SetUp();
    controller->SetTiltEnabled(false);
  }
  // Runs on until the runner is this far up the field.
  void RunTo(float z) {
    for (int i = 0; i < 2000 && runner->transform().position().z < z; ++i) Frames(1);
  }

  // Standing in the runner's lane at `z`.
  cEnemyAI* Standing(float z, Attack attack, Enemy state, bool withRagdoll) {
    return StandingDefender({runner->transform().position().x, 0.0f, z}, attack, state, withRagdoll);
  }
};

TEST_F(ScriptedRun, RunnerJukesSpinsJumpsAndTrucksPastDefendersAndScores) {
  StartPlay();
  // A trucker far ahead: juke past it, then (cleared) spin past a second one.
  Standing(26.0f, Attack::Truck, Enemy::TRUCKING, false);
  RunTo(2.0f);
  Swipe({80, -80});  // down-right: juke right
  EXPECT_EQ(runner->GetState(), State::JUKING);
  RunFor(1.0f);
  ASSERT_EQ(runner->GetState(), State::RUNNING);
  EXPECT_EQ(run->m_ScoreCountTracker.GetScore(Score::JUKE), 600);

  Standing(runner->transform().position().z + 20.0f, Attack::Truck, Enemy::TRUCKING, false);
  Swipe({-120, 0});  // left: spin left
  EXPECT_EQ(runner->GetState(), State::SPINNING);
  RunFor(1.0f);
  ASSERT_EQ(runner->GetState(), State::RUNNING);
  EXPECT_EQ(run->m_ScoreCountTracker.GetScore(Score::SPIN), 600);

  // A low tackler diving in 3 m ahead: jump over it.
  Standing(runner->transform().position().z + 4.0f, Attack::TackleLow, Enemy::TACKLING_LOW, false);
  Swipe({0, 120});  // up: jump
  EXPECT_EQ(runner->GetState(), State::JUMPING);
  for (int i = 0; i < 200 && runner->GetState() != State::RUNNING; ++i) Frames(1);
  EXPECT_EQ(run->m_ScoreCountTracker.GetScore(Score::JUMP), 600);

  // A defender standing in the lane: hold truck and run through it.
  const float target = runner->transform().position().z + 8.0f;
  cEnemyAI* blocker = Standing(target, Attack::TackleHigh, Enemy::CHASING, true);
  Frames(1);
  buttons->TruckStart();
  RunTo(target + 2.0f);
  buttons->TruckEnd();
  EXPECT_TRUE(runner->CheckEnemyAlreadyDodged(blocker));
  EXPECT_EQ(run->m_ScoreCountTracker.GetScore(Score::TRUCK), 600);
  EXPECT_FALSE(runner->IsCurrentlyInAnyFailState());

  EXPECT_EQ(RunData().m_nTotalAvoidTackleCount, 3);
  EXPECT_EQ(run->GetScore(), 2400);
}

}  // namespace
}  // namespace runner_test
