/*
 * Drives the runner through its moves frame by frame and checks state, speed, score and position
 * after each. The fixture leaves a freshly spawned runner standing idle, and tests that need it
 * running call StartPlay first. Moves are issued straight on the pawn, then RunFor or Frames lets
 * physics, animation and clip events act on them. Frames last 0.02 s, so the time windows below
 * are chosen to fall on either side of a threshold rather than exactly on it.
 */
#include "support/RunnerFixture.h"

#include "engine/physics/Rigidbody.h"
#include "platform/ragdoll/PropHolder.h"
#include "platform/ragdoll/RagdollProp.h"

namespace runner_test {
namespace {

using State = cPawn::eState;

TEST_F(RunnerFixture, SpawnedRunnerStandsIdleAtTheSpawnWithItsFootball) {
  EXPECT_EQ(runner->GetState(), State::IDLE);
  EXPECT_NEAR(runner->m_vSpawnPos.y, 0.1f, 1e-6f);
  EXPECT_NE(players->GetRagdollPelvis(), nullptr);
  ASSERT_TRUE(runner->m_PickupPropHolder);
  EXPECT_NE(runner->m_PickupPropHolder->currentProp(), nullptr);
  EXPECT_FALSE(controller->m_bPlayerInputEnabled);
  RunFor(1.0f);
  EXPECT_EQ(runner->GetState(), State::IDLE) << "settling on the floor is not sliding away";
}

// Handles are used instead of raw pointers because they test false once their object is destroyed,
// which is what shows that Spawn removed both the old model and the old ball.
TEST_F(RunnerFixture, RespawningReplacesTheRunnerAndItsBall) {
  engine::Handle<engine::GameObject> oldModel = players->m_CharacterHolder;
  engine::Handle<platform::RagdollProp> oldBall = runner->m_PickupPropHolder->currentProp();
  ASSERT_TRUE(oldBall);
  Spawn();
  EXPECT_FALSE(oldModel);
  EXPECT_FALSE(oldBall) << "no ball left lying from the last runner";
  EXPECT_NE(runner->m_PickupPropHolder->currentProp(), nullptr);
}

TEST_F(RunnerFixture, RunSpeedRisesByNetOnePointEightPerSecondUpToItsCeiling) {
  StartPlay();
  // StartPlay has already let the runner gather speed, so the ramp is measured from a known zero:
  // 0.5 s at 1.8 per second gives 0.9. Another full second would reach 2.7, which shows the
  // ceiling of 1.
  runner->m_fRunSpeedPercent = 0.0f;
  RunFor(0.5f);
  EXPECT_NEAR(runner->m_fRunSpeedPercent, 0.9f, 0.02f);
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(runner->m_fRunSpeedPercent, 1.0f);
  // Top speed along the field: the run curve's 1 times 4 m/s.
  const float z0 = runner->transform().position().z;
  RunFor(1.0f);
  EXPECT_NEAR(runner->transform().position().z - z0, 4.0f, 0.15f);
}

TEST_F(RunnerFixture, JukeZeroesAndCapsRunSpeedSpinOnlyCaps) {
  StartPlay();
  RunFor(1.0f);
  runner->Juke(eDirection::RIGHT);
  ASSERT_EQ(runner->GetState(), State::JUKING);
  EXPECT_FLOAT_EQ(runner->m_fCurrentMaxRunSpeedPercentage, 0.1f);
  // At 1.8 per second, 0.3 s would bring the speed to 0.54, so staying at or below 0.1 proves that
  // the cap holds while the runner accelerates.
  RunFor(0.3f);
  EXPECT_LE(runner->m_fRunSpeedPercent, 0.1f);
  runner->FinishedJuke();
  EXPECT_FLOAT_EQ(runner->m_fCurrentMaxRunSpeedPercentage, 1.0f);
  RunFor(1.0f);  // the juke animation hands back running
  ASSERT_EQ(runner->GetState(), State::RUNNING);
  RunFor(1.0f);
  // The speed has to be read before Spin, since the spin changes just the cap at once. The speed
  // itself is cut to 0.25 by the next frame's update.
  const float before = runner->m_fRunSpeedPercent;
  runner->Spin(eDirection::LEFT);
  ASSERT_EQ(runner->GetState(), State::SPINNING);
  EXPECT_FLOAT_EQ(runner->m_fCurrentMaxRunSpeedPercentage, 0.25f);
  EXPECT_FLOAT_EQ(runner->m_fRunSpeedPercent, before) << "a spin does not zero the speed";
  Frames(1);
  EXPECT_LE(runner->m_fRunSpeedPercent, 0.25f);
}

// Nothing here calls FinishedJuke or drops the ball by hand; the clips do it. The cap is still on
// at 0.5 s and gone at 0.64 s, while the state stays JUKING, so lifting the cap and handing back
// to RUNNING are separate steps.
TEST_F(RunnerFixture, ClipEventsLiftTheJukeCapAndDropTheBallInTheCelebration) {
  StartPlay();
  runner->Juke(eDirection::LEFT);
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(runner->m_fCurrentMaxRunSpeedPercentage, 0.1f);
  RunFor(0.14f);
  EXPECT_FLOAT_EQ(runner->m_fCurrentMaxRunSpeedPercentage, 1.0f) << "the juke clip's FinishedJuke";
  EXPECT_EQ(runner->GetState(), State::JUKING);
  RunFor(0.3f);
  ASSERT_EQ(runner->GetState(), State::RUNNING);
  runner->OnEnterVictoryZone();
  EXPECT_NE(runner->m_PickupPropHolder->currentProp(), nullptr);
  RunFor(1.0f);
  EXPECT_EQ(runner->m_PickupPropHolder->currentProp(), nullptr) << "spiked with the touchdown clip's DropFootball";
}

TEST_F(RunnerFixture, JukeMovesTheRunnerItsDodgeDistanceSideways) {
  StartPlay();
  const float x0 = runner->transform().position().x;
  runner->Juke(eDirection::RIGHT);
  // By 0.9 s the whole 3 m dodge has been travelled, and the remaining dodge distance is back to
  // zero, so no sideways push carries over into running.
  RunFor(0.9f);
  EXPECT_NEAR(runner->transform().position().x - x0, 3.0f, 0.1f);
  EXPECT_EQ(runner->GetFinalDodgeDistance(), glm::vec3(0.0f));
}

TEST_F(RunnerFixture, FirstJumpWaitsForOnePointTwoSecondsOfInputAndLaterOnesForALanding) {
  StartPlay();  // input has been on for the run start already
  // StartPlay has used up part of the delay, so it is set again to make the timing exact: the jump
  // is refused after 1.0 s and accepted after 1.24 s.
  runner->m_fJumpDelay = 1.2f;
  RunFor(1.0f);
  runner->Jump();
  EXPECT_EQ(runner->GetState(), State::RUNNING);
  RunFor(0.24f);
  runner->Jump();
  ASSERT_EQ(runner->GetState(), State::JUMPING);
  // The loop is bounded at 200 frames, or 4 s, so a runner that never lands fails the assertion
  // below instead of hanging the test.
  for (int i = 0; i < 200 && runner->GetState() != State::LANDING; ++i) Frames(1);
  ASSERT_EQ(runner->GetState(), State::LANDING);
  for (int i = 0; i < 50 && runner->GetState() != State::RUNNING; ++i) Frames(1);
  ASSERT_EQ(runner->GetState(), State::RUNNING);
  EXPECT_GT(runner->m_fJumpDelay, 0.0f);
  runner->Jump();
  EXPECT_EQ(runner->GetState(), State::RUNNING) << "within 0.2 s of landing";
  RunFor(0.22f);
  runner->Jump();
  EXPECT_EQ(runner->GetState(), State::JUMPING);
}

// A held move blocks the others from starting, and the blocked ones are not queued. Truck has to
// be pushed again after the sprint is released before it takes effect.
TEST_F(RunnerFixture, FirstHeldMoveKeepsPriorityUntilReleased) {
  StartPlay();
  runner->Sprint(true);
  runner->Truck(true);
  EXPECT_TRUE(runner->IsSprinting());
  EXPECT_FALSE(runner->IsTrucking());
  runner->Showboat(true);
  EXPECT_FALSE(runner->m_bShowboating);
  // Released sprint with truck still held: the next push starts trucking.
  runner->Sprint(false);
  runner->Showboat(false);
  runner->Truck(true);
  EXPECT_TRUE(runner->IsTrucking());
}

TEST_F(RunnerFixture, ShowboatScoresEveryIntervalAndCannotRestartWithinADelay) {
  StartPlay();
  runner->Showboat(true);
  // 3.5 s holds three whole intervals, worth 10 points each, and the unfinished fourth pays
  // nothing.
  RunFor(3.5f);
  EXPECT_EQ(run->m_ScoreCountTracker.GetScoreCount(cGameModeManager::eScoreType::SHOWBOAT), 3);
  EXPECT_EQ(run->m_ScoreCountTracker.GetScore(cGameModeManager::eScoreType::SHOWBOAT), 30);
  runner->Showboat(false);
  // The restart is refused 0.2 s after the release and accepted at 0.32 s, so the refused push
  // does not start the delay over.
  RunFor(0.2f);
  runner->Showboat(true);
  EXPECT_FALSE(runner->m_bShowboating);
  RunFor(0.12f);
  runner->Showboat(true);
  EXPECT_TRUE(runner->m_bShowboating);
}

TEST_F(RunnerFixture, LeavingTheFieldMidSpinEndsOutOfBoundsWhenTheSpinHandsBack) {
  StartPlay();
  runner->Spin(eDirection::RIGHT);
  // Leaving the field does not interrupt the spin. The pawn remembers it, and the change to
  // OUT_OF_BOUNDS comes when the spin would otherwise return to RUNNING.
  runner->OnLeftPlayingField();
  EXPECT_EQ(runner->GetState(), State::SPINNING);
  RunFor(1.0f);
  EXPECT_EQ(runner->GetState(), State::OUT_OF_BOUNDS);
  EXPECT_EQ(run->m_DeathReason, "Out of Bounds");
}

TEST_F(RunnerFixture, RunningHookInTheEndZoneRepeatsTheCelebration) {
  StartPlay();
  runner->OnEnterVictoryZone();
  ASSERT_EQ(runner->GetState(), State::WON);
  // Asking for RUNNING after the win must lead back to WON without logging the same-state
  // complaint, because the celebration is meant to be entered again.
  runner->SetState(State::RUNNING);
  EXPECT_EQ(runner->GetState(), State::WON);
  EXPECT_EQ(LogCount("Trying to change into the same state that we are currently in: WON"), 0);
}

TEST_F(RunnerFixture, LosingBalanceBeforePlayResetsTheRunnerInsteadOfFalling) {
  run->SetState(cGameModeManager::InGameState::Countdown);
  // The first pawn is kept as a raw pointer because it can still be read after the reset: its
  // removal waits for the end of the frame. The handle made below then shows that it has gone.
  cPawn* first = runner;
  first->OnLoseBalance();
  EXPECT_EQ(LogCount("Player reset"), 1);
  cPawn* second = players->m_CharacterPawn.get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(first->GetState(), State::INTRO) << "the countdown started the intro; it did not fall";
  engine::Handle<cPawn> old(first);
  Frames(1);
  EXPECT_FALSE(old) << "the replaced runner is gone at the end of the frame";
}

TEST_F(RunnerFixture, FallThenLieStillUntilCountedStationary) {
  StartPlay();
  runner->OnLoseBalance();
  ASSERT_EQ(runner->GetState(), State::FALLING);
  // FALLING gives way to DEAD within 1.1 s, but lying still is judged separately, so the flag gets
  // up to 400 more frames, or 8 s, to be set.
  RunFor(1.1f);
  EXPECT_EQ(runner->GetState(), State::DEAD);
  for (int i = 0; i < 400 && !runner->m_bDeadAndStationary; ++i) Frames(1);
  EXPECT_TRUE(runner->m_bDeadAndStationary);
}

TEST_F(RunnerFixture, SteeringTiltIsAppliedOncePerFrameAndDecays) {
  StartPlay();
  // The second call falls in the same frame and must add nothing: full tilt gives 15 times 0.02,
  // or 0.3, once. After the input stops, the value has to fall below 5 percent of that, 0.015.
  runner->TurnWithGyro(1.0f);
  const float once = runner->m_fTurnSpeedPercent;
  runner->TurnWithGyro(1.0f);
  EXPECT_FLOAT_EQ(runner->m_fTurnSpeedPercent, once);
  EXPECT_NEAR(once, 15.0f * kFrame, 1e-5f);
  Frames(1);
  RunFor(1.0f);
  EXPECT_LT(std::fabs(runner->m_fTurnSpeedPercent), once * 0.05f);
}

}  // namespace
}  // namespace runner_test
