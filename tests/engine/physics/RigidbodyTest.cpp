/*
 * Checks how rigid bodies move: falling and landing, forces in their different modes, kinematic
 * pushing, transforms set by hand, sleep, and colliders that follow their object's scale. The
 * tests share one pattern: build a scene, change a body or transform, advance a number of fixed
 * steps, then compare with values worked out by hand. Some results are read before any step,
 * because impulses and waking must take effect at once.
 */
#include "support/PhysicsTestSupport.h"

#include "engine/Mathf.h"

#include <gtest/gtest.h>

namespace {

using namespace physics_test;

TEST(Rigidbody, FallsUnderGravityAndLandsOnTheFloor) {
  PhysicsScene scene;
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  engine::Rigidbody* ball = Ball("ball", {0, 5, 0}, 0.5f, 70.0f);
  auto* log = ball->gameObject().AddComponent<ContactLog>();

  scene.Steps(10);
  EXPECT_LT(ball->transform().position().y, 5.0f);
  EXPECT_LT(ball->velocity().y, -1.0f);

  // The fall of 4.5 m takes a little under a second, so these steps leave about two seconds for
  // the ball to come to rest.
  scene.Steps(140);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(ball->velocity().y, 0.0f, 0.05f);
  // One event only: the ball must not bounce clear of the floor and enter it a second time.
  ASSERT_EQ(log->events, std::vector<std::string>{"collision enter floor"});
  // Landing from 5 m: the floor stopped about 70 kg at almost 10 m/s, pushing up.
  const engine::Collision& landing = log->collisions.front();
  // The ball arrives at sqrt(2 * 9.81 * 4.5), about 9.4 m/s, so stopping it takes about 658; the
  // bound of 560 leaves room for the solver.
  EXPECT_GT(landing.impulse.y, 70.0f * 8.0f);
  EXPECT_NEAR(landing.relativeVelocity.y, -std::sqrt(2.0f * 9.81f * 4.5f), 0.5f);
  ASSERT_FALSE(landing.contacts.empty());
  EXPECT_NEAR(landing.contacts.front().normal.y, 1.0f, 1e-3f);
}

TEST(Rigidbody, KinematicBodyIgnoresGravityAndForces) {
  PhysicsScene scene;
  engine::Rigidbody* body = Ball("held", {0, 3, 0}, 0.5f);
  body->SetKinematic(true);
  body->AddForce({0, 1000, 0}, engine::ForceMode::Impulse);
  scene.Steps(20);
  EXPECT_EQ(body->transform().position(), glm::vec3(0, 3, 0));
}

struct ImpulseCase {
  const char* name;
  bool relative;
  engine::ForceMode mode;
  glm::vec3 push;
  glm::vec3 expectedVelocity;  // right after the push, body of 2 kg turned 90 degrees to the right
};

class RigidbodyImpulse : public ::testing::TestWithParam<ImpulseCase> {};

TEST_P(RigidbodyImpulse, ChangesVelocityInTheRightAxes) {
  const ImpulseCase& c = GetParam();
  PhysicsScene scene;
  engine::Rigidbody* body = Ball("body", {0, 10, 0}, 0.5f, 2.0f);
  body->SetUseGravity(false);
  body->transform().SetRotation(engine::Mathf::Euler(0, 90, 0));
  // Gravity is already off, so the body is still at rest after this step, which carries the turn
  // made on the transform into the simulation.
  scene.Steps(1);
  if (c.relative) body->AddRelativeForce(c.push, c.mode);
  else body->AddForce(c.push, c.mode);
  // Read with no step in between: an impulse or velocity change must show in the velocity at once.
  const glm::vec3 v = body->velocity();
  EXPECT_NEAR(v.x, c.expectedVelocity.x, 1e-4f);
  EXPECT_NEAR(v.y, c.expectedVelocity.y, 1e-4f);
  EXPECT_NEAR(v.z, c.expectedVelocity.z, 1e-4f);
  // The body then keeps that velocity: nothing else acts on it.
  scene.Steps(5);
  EXPECT_NEAR(glm::length(body->velocity() - c.expectedVelocity), 0.0f, 1e-3f);
}

// An impulse is divided by the 2 kg mass, a velocity change is not. Local {0, 6, 4} becomes {0, 3,
// 2}, and the turn to the right then sends its forward part to +X, giving {2, 3, 0}. Local right
// ends up as world -Z.
INSTANTIATE_TEST_SUITE_P(
    Modes, RigidbodyImpulse,
    ::testing::Values(
        // Local forward is world +X once turned right; local up stays up.
        ImpulseCase{"LocalForwardImpulse", true, engine::ForceMode::Impulse, {0, 0, 10}, {5, 0, 0}},
        ImpulseCase{"LocalUpAndForwardImpulse", true, engine::ForceMode::Impulse, {0, 6, 4}, {2, 3, 0}},
        ImpulseCase{"LocalRightVelocityChange", true, engine::ForceMode::VelocityChange, {1, 0, 0}, {0, 0, -1}},
        ImpulseCase{"WorldForwardImpulse", false, engine::ForceMode::Impulse, {0, 0, 10}, {0, 0, 5}},
        ImpulseCase{"WorldVelocityChange", false, engine::ForceMode::VelocityChange, {3, 0, 0}, {3, 0, 0}}),
    [](const ::testing::TestParamInfo<ImpulseCase>& info) { return info.param.name; });

TEST(Rigidbody, ForceActsOverOneStep) {
  PhysicsScene scene;
  engine::Rigidbody* body = Ball("body", {0, 10, 0}, 0.5f, 2.0f);
  body->SetUseGravity(false);
  body->AddForce({100, 0, 0});
  scene.Steps(1);
  EXPECT_NEAR(body->velocity().x, 100.0f / 2.0f * kStep, 1e-4f);
  scene.Steps(1);
  // The force is used up by the first step. Were it kept, the velocity would have doubled here.
  EXPECT_NEAR(body->velocity().x, 100.0f / 2.0f * kStep, 1e-4f);
}

TEST(Rigidbody, MovePositionOfAKinematicBodyPushesADynamicOne) {
  PhysicsScene scene;
  scene.world->SetGravity({0, 0, 0});
  engine::GameObject* pusher = Box("pusher", {0, 0, 0}, {1, 1, 1});
  auto* pusherBody = pusher->AddComponent<engine::Rigidbody>();
  pusherBody->SetKinematic(true);
  engine::Rigidbody* ball = Ball("ball", {1.2f, 0, 0}, 0.5f);
  for (int i = 0; i < 25; ++i) {
    // Each target is 0.05 beyond where the pusher now stands, so 25 steps bring it to 1.25. The
    // gap to the ball is 0.7 - 0.5 = 0.2, closed after about four steps.
    pusherBody->MovePosition(pusher->transform().position() + glm::vec3(0.05f, 0, 0));
    scene.Steps(1);
  }
  EXPECT_NEAR(pusher->transform().position().x, 1.25f, 1e-4f);
  // An untouched ball would still be at 1.2, as there is no gravity and no other push.
  EXPECT_GT(ball->transform().position().x, 1.6f);
  EXPECT_GT(ball->velocity().x, 0.5f);
}

TEST(Rigidbody, MovedByHandTheBodyFollowsItsTransform) {
  PhysicsScene scene;
  engine::Rigidbody* ball = Ball("ball", {0, 0, 0}, 0.5f);
  ball->SetUseGravity(false);
  scene.Steps(1);
  ball->transform().SetPosition({4, 2, 1});
  scene.Steps(1);
  EXPECT_EQ(ball->position(), glm::vec3(4, 2, 1));
}

TEST(Rigidbody, SleepsUntilWokenOrPushed) {
  PhysicsScene scene;
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  engine::Rigidbody* ball = Ball("ball", {0, 0.5f, 0}, 0.5f);
  scene.Steps(2);
  ball->Sleep();
  EXPECT_TRUE(ball->IsSleeping());
  scene.Steps(5);
  EXPECT_TRUE(ball->IsSleeping());
  // At 5 m/s upwards the ball rises nearly 0.5 in the five steps below, well past the 0.8 asked
  // for.
  ball->AddForce({0, 5, 0}, engine::ForceMode::VelocityChange);
  EXPECT_FALSE(ball->IsSleeping());
  scene.Steps(5);
  EXPECT_GT(ball->transform().position().y, 0.8f);
}

}  // namespace

namespace {

using namespace physics_test;

TEST(Collider, FollowsItsObjectsScale) {
  PhysicsScene scene;
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  engine::GameObject* crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1});
  crate->AddComponent<engine::Rigidbody>();
  auto* log = crate->AddComponent<ContactLog>();
  scene.Steps(20);
  ASSERT_EQ(log->events, std::vector<std::string>{"collision enter floor"});
  // Fading away: half the size, it drops off the floor and lands half as high.
  crate->transform().SetLocalScale(glm::vec3(0.5f));
  // Shrunk about its centre at 0.5, the crate now ends at y = 0.25, clear of the floor. That gap
  // is what raises the exit, and the landing at centre height 0.25 raises the second enter.
  scene.Steps(60);
  EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.03f);
  EXPECT_EQ(log->events,
            (std::vector<std::string>{"collision enter floor", "collision exit floor", "collision enter floor"}));
  // A static one shrinks out of a ray's way.
  engine::GameObject* post = Box("post", {3, 1, 0}, {1, 2, 1});
  scene.Steps(1);
  engine::RaycastHit hit;
  // The post spans y = 0 to 2, so a ray at 1.8 meets it. Shrunk towards its centre at 1, it lets
  // that ray pass over but still stops one at 1.2.
  EXPECT_TRUE(scene.world->Raycast({0, 1.8f, 0}, {1, 0, 0}, hit, 10.0f));
  post->transform().SetLocalScale({1, 0.5f, 1});
  scene.Steps(1);
  EXPECT_FALSE(scene.world->Raycast({0, 1.8f, 0}, {1, 0, 0}, hit, 10.0f));
  EXPECT_TRUE(scene.world->Raycast({0, 1.2f, 0}, {1, 0, 0}, hit, 10.0f));
}

}  // namespace
