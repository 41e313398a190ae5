/*
 * Checks the defender AI from its quadratic solver and shipped data up to chasing, trucking,
 * tackling and the end of a run. Most tests place one defender at a chosen distance up the field
 * from the runner, set or await a state, step a few frames and read back its state, path or
 * animator. Tests that loop over cases destroy the defender and step a frame before placing the
 * next, so that each case has a single defender.
 */
#include "support/DefenderFixture.h"

#include "run/defenders/cAIJumpingData.h"

#include <cmath>

namespace defender_test {
namespace {

TEST(SolveQuadratic, RootsAndTheLinearCase) {
  struct Case {
    float a, b, c;
    bool solved;
    float t1, t2;
  };
  // For a positive leading term the larger root comes first: (3 + 1) / 2 = 2, then (3 - 1) / 2 =
  // 1. In the third case 4 - 20 is negative, so there is no solution. In the linear case 2t - 4 =
  // 0 gives 2, and both outputs receive it.
  const Case cases[] = {
      {1, -3, 2, true, 2, 1},    // (t - 1)(t - 2)
      {2, 0, -8, true, 2, -2},   // both signs
      {1, 2, 5, false, 0, 0},    // no real root
      {0, 2, -4, true, 2, 2},    // equal speeds: linear, no NaN
      {0, 0, 1, false, 0, 0},    // nothing to solve
  };
  for (const Case& c : cases) {
    float t1 = 0.0f, t2 = 0.0f;
    EXPECT_EQ(cEnemyAI::SolveQuadratic(c.a, c.b, c.c, t1, t2), c.solved) << c.a << " " << c.b << " " << c.c;
    // When nothing was solved the outputs are left unchecked, so callers should not read them.
    if (!c.solved) continue;
    EXPECT_FLOAT_EQ(t1, c.t1);
    EXPECT_FLOAT_EQ(t2, c.t2);
  }
}

TEST(EnemyAttackData, ShippedKindsByName) {
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  const auto kinds = cEnemyAttackData::LoadAll();
  // The checks below go by index, so they depend on the order in which LoadAll returns the kinds
  // as well as on their number.
  ASSERT_EQ(kinds.size(), 3u);
  EXPECT_EQ(kinds[0]->m_Name, "EnemyAttack_Truck");
  EXPECT_EQ(kinds[1]->m_AttackTypes, Attack::TackleLow);
  EXPECT_EQ(kinds[2]->m_AttackTypes, Attack::TackleHigh);
  for (const auto& kind : kinds) {
    EXPECT_FLOAT_EQ(kind->m_fChaseDistance, 20.0f);
    EXPECT_TRUE(kind->m_AttackIconMaterial);
  }
  const auto jumping = cAIJumpingData::Load();
  EXPECT_FLOAT_EQ(jumping->m_fDistanceCheck, 1.5f);
  EXPECT_TRUE(jumping->m_JumpOverLayer.Contains(0));
}

using DefenderAITest = DefenderFixture;

TEST_F(DefenderAITest, ChaseAimsAheadOfTheRunnerByDistance) {
  // lead = clamp(d, 10, 20) - 8
  const std::pair<float, float> cases[] = {{5.0f, 2.0f}, {15.0f, 7.0f}, {25.0f, 12.0f}};
  for (const auto& [distance, lead] : cases) {
    cEnemyAI* ai = MakeDefender({0, 0, distance}, Attack::TackleHigh);
    ai->SetState(Enemy::CHASESTART);
    Frames(1);
    const glm::vec3 runnerAt = runner->transform().position();
    EXPECT_NEAR(ai->m_vPlayerPercievedPosition.z - runnerAt.z, lead, 0.05f) << distance;
    // The defender hangs under a parent object, so the parent is destroyed to take both away.
    engine::Destroy(&ai->transform().parent()->gameObject());
    Frames(1);
  }
}

TEST_F(DefenderAITest, TurnSpeedFollowsTheAngleStillToTurn) {
  // 22.5 is half of 45 and gives 0.5, but 10 gives 0 rather than 0.22: a small angle counts as no
  // turn at all.
  const std::pair<float, float> cases[] = {{10.0f, 0.0f}, {22.5f, 0.5f}, {45.0f, 1.0f}};
  for (const auto& [angle, turnSpeed] : cases) {
    cEnemyAI* ai = MakeDefender({0, 0, 10}, Attack::TackleHigh);
    // The defender stands up the field, so 180 degrees faces the runner and the added angle is
    // what is left to turn.
    ai->transform().SetRotation(engine::Mathf::Euler(0, 180 + angle, 0));
    ai->SetState(Enemy::CHASESTART);
    Frames(2);  // the first frame finds the path, the second turns along it
    EXPECT_NEAR(ai->m_Animator->GetFloat("turn_speed"), turnSpeed, 0.02f) << angle;
    engine::Destroy(&ai->transform().parent()->gameObject());
    Frames(1);
  }
}

TEST_F(DefenderAITest, ChasesWhenTheRunnerComesNearAndSetsOffFacingThePath) {
  cEnemyAI* ai = MakeDefender({0, 0, 18}, Attack::TackleHigh);
  Frames(1);
  EXPECT_EQ(ai->GetState(), Enemy::CHASESTART);
  EXPECT_EQ(ai->m_EngageState, cEnemyAI::EngageState::Chasing);
  Frames(2);
  EXPECT_EQ(ai->GetState(), Enemy::CHASING);
  const float before = ai->transform().position().z;
  Frames(20);
  // The runner is at the lower z, so closing in on it makes the defender's z fall.
  EXPECT_LT(ai->transform().position().z, before - 0.5f);
}

TEST_F(DefenderAITest, TrucksThroughTheInterceptPoint) {
  // Runner standing at the start: taken as 2 m/s up the field. Defender 20 ahead at
  // 5 m/s: 21 t^2 + 80 t - 400 = 0, t = 20/7, so they meet 40/7 up the field; the
  // truck runs 4 past it.
  cEnemyAI* ai = MakeDefender({0, 0, 20}, Attack::Truck);
  // The equation comes from 20 - 2t = 5t squared on both sides: a = 25 - 4, b = 2 * 20 * 2, c =
  // -400. Its other root is negative and cannot be a meeting time.
  Frames(1);
  ai->BeginTrucking();
  EXPECT_EQ(ai->GetState(), Enemy::TRUCKING);
  EXPECT_NEAR(ai->m_vAtackPos.z, 40.0f / 7.0f, 0.01f);
  EXPECT_NEAR(ai->m_vAtackPos.x, 0.0f, 0.01f);
  ASSERT_GE(ai->m_Path.corners.size(), 2u);
  // The meeting point is about 5.71 up the field and the defender runs down it, so 4 further on is
  // about 1.71.
  EXPECT_NEAR(ai->m_Path.corners.back().z, 40.0f / 7.0f - 4.0f, 0.2f);
  EXPECT_EQ(ai->m_EngageState, cEnemyAI::EngageState::CannotEngage);
}

TEST_F(DefenderAITest, TruckAtTheRunnersOwnSpeedMeetsHalfWay) {
  // At equal speeds the squared term vanishes: 80t - 400 = 0, t = 5, and the runner has gone 2 * 5
  // = 10. Dividing by twice the zero term would give no usable number, hence the check for NaN.
  cEnemyAI* ai = MakeDefender({0, 0, 20}, Attack::Truck, 2.0f);
  Frames(1);
  ai->BeginTrucking();
  EXPECT_FALSE(std::isnan(ai->m_vAtackPos.z));
  EXPECT_NEAR(ai->m_vAtackPos.z, 10.0f, 0.01f);
  ASSERT_GE(ai->m_Path.corners.size(), 2u);
}

TEST_F(DefenderAITest, ReEngagesAfterATackleOnlyOnceTheRunnerWasOutOfRange) {
  struct Case {
    float distance;
    bool chases;
  };
  for (const Case c : {Case{14.5f, false}, Case{15.5f, true}, Case{16.0f, true}}) {
    cEnemyAI* ai = MakeDefender({0, 0, c.distance}, Attack::TackleHigh);
    // Going through a tackle and back to idle is what leaves the defender unable to engage; a
    // freshly made one would chase as soon as it could.
    ai->SetState(Enemy::TACKLING_HIGH);
    ai->SetState(Enemy::IDLE);
    ASSERT_EQ(ai->m_EngageState, cEnemyAI::EngageState::CannotEngage);
    Frames(1);
    // Out of range releases it, but no chase that same frame.
    EXPECT_EQ(ai->GetState(), Enemy::IDLE) << c.distance;
    Frames(1);
    EXPECT_EQ(ai->GetState() == Enemy::CHASESTART, c.chases) << c.distance;
    engine::Destroy(&ai->transform().parent()->gameObject());
    Frames(1);
  }
}

TEST_F(DefenderAITest, ADefenderThatLostInterestNeverChasesAgain) {
  cEnemyAI* ai = MakeDefender({0, 0, 110}, Attack::TackleLow);
  ai->SetState(Enemy::CHASESTART);
  Frames(1);
  EXPECT_EQ(ai->GetState(), Enemy::IDLE);
  // Now the runner is only 8 away, well within reach. The start position moves along, so the
  // defender does not stand displaced from its own start.
  ai->transform().SetPosition({0, 0, 8});
  ai->m_vStartPos = {0, 0, 8};
  Frames(10);
  EXPECT_EQ(ai->GetState(), Enemy::IDLE);
}

TEST_F(DefenderAITest, GameOverAnimationsFollowTheOutcomeAndWhatTheDefenderWasDoing) {
  struct Case {
    bool won;
    Enemy state;
    const char* animation;
  };
  // The outcome picks disappointed or celebrating, and whether the defender was chasing or idle
  // picks the running or standing version.
  const Case cases[] = {{true, Enemy::CHASING, "DisappointedRun"},
                        {true, Enemy::IDLE, "DisappointedIdle"},
                        {false, Enemy::CHASING, "CelebrateRun"},
                        {false, Enemy::IDLE, "CelebrateIdle"}};
  for (const Case& c : cases) {
    // The previous case left the run in Gameover, so play has to be restored before a new defender
    // is made.
    run->m_eGameState = cGameModeManager::InGameState::Gameplay;
    cEnemyAI* ai = MakeDefender({30, 0, 60}, Attack::TackleLow);
    Frames(1);
    ai->SetState(c.state);
    Frames(1);  // the run start plays before the run ends
    // The outcome is set before the state changes, so it is already right when the defender sees
    // the run end and picks its animation.
    run->m_bWon = c.won;
    run->m_eGameState = cGameModeManager::InGameState::Gameover;
    Frames(3);
    EXPECT_EQ(ai->GetState(), Enemy::GAMEOVER);
    EXPECT_TRUE(ai->m_Animator->IsInState(c.animation)) << c.animation;
    engine::Destroy(&ai->transform().parent()->gameObject());
    Frames(1);
  }
}

TEST_F(DefenderAITest, GameOverBeforePlayIsRefusedAndLogged) {
  run->m_eGameState = cGameModeManager::InGameState::Countdown;
  cEnemyAI* ai = MakeDefender({30, 0, 60}, Attack::Truck);
  Frames(1);
  ai->SetState(Enemy::GAMEOVER);
  // The request is dropped, not postponed: the state stays idle and one log entry records it.
  EXPECT_EQ(ai->GetState(), Enemy::IDLE);
  EXPECT_EQ(LogCount("Enemies trying to enter the gameover state early"), 1);
}

TEST_F(DefenderAITest, ADefenderNudgedDuringTheCountdownAsksToBeRebuiltAndStops) {
  run->m_eGameState = cGameModeManager::InGameState::Countdown;
  cEnemyAI* ai = MakeDefender({0, 0, 40}, Attack::TackleLow);
  Frames(1);
  EXPECT_FALSE(ai->m_bEnemyBroke);
  // Only the transform moves and the stored start position stays at 40, so the defender finds
  // itself 22 away from its place.
  ai->transform().SetPosition({0, 0, 18});
  Frames(1);
  EXPECT_TRUE(ai->m_bEnemyBroke);
  Frames(5);
  EXPECT_EQ(ai->GetState(), Enemy::IDLE);  // the runner is near, but it no longer acts
}

TEST_F(DefenderAITest, ATackleWithoutANextCornerLungesStraightAhead) {
  cEnemyAI* ai = MakeDefender({0, 0, 3}, Attack::TackleLow);
  Frames(1);
  // With the corners gone the tackle has no path point to aim at, yet it must still begin and use
  // up the engagement.
  ai->m_Path.ClearCorners();
  ai->BeginTackling(Attack::TackleLow);
  EXPECT_EQ(ai->GetState(), Enemy::TACKLING_LOW);
  EXPECT_EQ(ai->m_EngageState, cEnemyAI::EngageState::CannotEngage);
}

}  // namespace
}  // namespace defender_test
