/*
 * Checks defenders put on the field by the level builder instead of made one by one: a displaced
 * one is replaced during the countdown, and the nearest one chases. Each test collects the
 * defenders from the level's container.
 */
#include "support/DefenderFixture.h"

namespace defender_test {
namespace {

// Career level 10 built by the level builder on the test field: two defenders.
class PlacedDefenderTest : public DefenderFixture {
protected:
  void SetUp() override {
    DefenderFixture::SetUp();
    // The index counts from zero, so 9 is level 10. The base set-up must run first.
    BuildCareerLevel(9);
  }

  std::vector<cEnemyAI*> Placed() const { return levels->GetContainerObject()->GetComponentsInChildren<cEnemyAI>(true); }
};

TEST_F(PlacedDefenderTest, ADefenderNudgedInTheCountdownIsRebuiltAtItsPlace) {
  run->m_eGameState = cGameModeManager::InGameState::Countdown;
  auto defenders = Placed();
  ASSERT_EQ(defenders.size(), 2u);
  cEnemyAI* nudged = defenders[0];
  const glm::vec3 placed = nudged->m_vStartPos;
  // A raw pointer cannot tell that its object was destroyed; the handle turns false.
  const engine::Handle<cEnemyAI> old = nudged;
  nudged->transform().SetPosition(placed + glm::vec3(2, 0, 0));
  Frames(3);
  EXPECT_FALSE(old);
  // Collected again because the first list still points to the destroyed defender.
  defenders = Placed();
  ASSERT_EQ(defenders.size(), 2u);
  // The replacement is found by position, since its index may differ; the nudge of 2 lies outside
  // the 0.5 allowed.
  const bool rebuilt = std::any_of(defenders.begin(), defenders.end(), [&](const cEnemyAI* ai) {
    return glm::distance(ai->transform().position(), placed) < 0.5f && !ai->m_bEnemyBroke;
  });
  EXPECT_TRUE(rebuilt);
}

TEST_F(PlacedDefenderTest, PlacedDefendersChaseTheRunnerOnceItComesNear) {
  StartPlay();
  auto defenders = Placed();
  ASSERT_FALSE(defenders.empty());
  cEnemyAI* nearest = defenders[0];
  for (cEnemyAI* ai : defenders)
    if (ai->transform().position().z < nearest->transform().position().z) nearest = ai;
  // Bring the runner within the chase distance, just down the field from it.
  runner->transform().SetPosition(nearest->transform().position() - glm::vec3(0, 0, 15));
  Frames(3);
  EXPECT_NE(nearest->GetState(), Enemy::IDLE);
  EXPECT_EQ(nearest->m_EngageState, cEnemyAI::EngageState::Chasing);
}

}  // namespace
}  // namespace defender_test
