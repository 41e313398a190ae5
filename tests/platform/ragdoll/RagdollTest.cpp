/*
 * Drives a physics ragdoll bound to an animated character through pinned following, knock-down,
 * getting up, disabling, resetting and carrying a prop, then checks muscle bodies, bones and
 * puppet state after a number of simulated steps. The RagdollScene is set up first, because
 * MakeHumanoid and Throw are not handed one. Listen has the puppet's balance and get-up events
 * counted in the Humanoid, so it must run before the hit. Contacts can pass through
 * onMuscleCollision, whose answer allows or blocks a knock-down.
 */
#include "support/RagdollTestSupport.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collision.h"
#include "platform/ragdoll/MuscleCollisionBroadcaster.h"
#include "platform/ragdoll/PropHolder.h"
#include "platform/ragdoll/RagdollProp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace ragdoll_test;

// Takes the first muscle to be the pelvis, an order that PinnedItFollowsTheCharacter checks by
// looking up "Bip01 Pelvis". The height is that of the physics body, not of the animated bone.
float PelvisHeight(const Humanoid& h) { return h.ragdoll->muscles().front().body->position().y; }

TEST(Ragdoll, PinnedItFollowsTheCharacter) {
  RagdollScene scene;
  Humanoid h = MakeHumanoid("runner", {0, 0, 0});
  scene.Steps(5);
  for (int i = 0; i < 50; ++i) {
    // Moves 0.1 along z before each step, from 0 to 4.9. A muscle that trails by one step is 0.1
    // away, just inside the 0.11 allowed below; one that trails by two would be 0.2 away and fail.
    h.character->transform().SetPosition({0, 0, 0.1f * static_cast<float>(i)});
    scene.Steps(1);
  }
  // One step behind the bones at most: the muscles are driven towards them each step.
  for (const platform::RagdollMuscle& muscle : h.ragdoll->muscles())
    EXPECT_LT(glm::distance(muscle.body->position(), muscle.bone->position()), 0.11f) << muscle.object->name();
  EXPECT_EQ(h.puppet->state(), platform::PuppetState::Puppet);
  EXPECT_EQ(h.ragdoll->transform().Find("Bip01 Pelvis"), &h.ragdoll->muscles().front().object->transform());
}

TEST(Ragdoll, AHardHitKnocksItDownItLiesProneAndGetsUp) {
  RagdollScene scene;
  Humanoid h = MakeHumanoid("runner", {0, 0, 0});
  Listen(h);
  h.ragdoll->SetAngularLimits(true);  // as a falling runner has them
  scene.Steps(2);
  // A heavy ball into the upper back, from behind.
  Throw({0, 1.5f, -1.0f}, {0, 0, 6}, 30.0f, 0.25f);
  // The counter runs on through both loops, so 500 bounds the whole sequence from the throw, not
  // the second loop alone.
  int frame = 0;
  for (; frame < 50 && h.lostBalance == 0; ++frame) scene.Steps(1);
  ASSERT_EQ(h.lostBalance, 1);
  EXPECT_EQ(h.puppet->state(), platform::PuppetState::Unpinned);
  // Falls forward onto its face, and the bones follow the fallen muscles.
  for (; frame < 500 && h.gotUpProne + h.gotUpSupine == 0; ++frame) {
    scene.Steps(1);
    if (h.puppet->state() == platform::PuppetState::Unpinned) {
      const platform::RagdollMuscle& pelvis = h.ragdoll->muscles().front();
      // Compared without a tolerance: while the puppet is unpinned the bone has to sit exactly on
      // the muscle, not merely be pulled near it.
      EXPECT_EQ(pelvis.bone->position(), pelvis.object->transform().position());
    }
  }
  ASSERT_EQ(h.gotUpProne, 1);
  EXPECT_EQ(h.gotUpSupine, 0);
  // The get-up event comes when the puppet starts to rise, so the pelvis is still near the ground
  // here and regained stays 0 until the duration has passed.
  EXPECT_LT(PelvisHeight(h), 0.4f);
  EXPECT_EQ(h.puppet->state(), platform::PuppetState::GetUp);
  // Standing up where it lay, forward of where it was hit.
  EXPECT_GT(h.character->transform().position().z, 0.3f);
  EXPECT_EQ(h.regained, 0);
  // The cast cuts the quotient down to whole steps; the two extra steps carry the puppet past the
  // end of getting up instead of leaving it just short.
  scene.Steps(static_cast<int>(h.puppet->getUpDuration / kStep) + 2);
  EXPECT_EQ(h.regained, 1);
  EXPECT_EQ(h.puppet->state(), platform::PuppetState::Puppet);
  EXPECT_NEAR(PelvisHeight(h), 1.0f, 0.05f);
  EXPECT_EQ(h.lostBalance, 1);
}

TEST(Ragdoll, APuppetThatMayNotGetUpStaysDown) {
  RagdollScene scene;
  Humanoid h = MakeHumanoid("runner", {0, 0, 0});
  Listen(h);
  // Ball, speed and angular limits match the hard-hit test, so staying down can be put down to
  // this flag.
  h.puppet->canGetUp = false;
  h.ragdoll->SetAngularLimits(true);
  scene.Steps(2);
  Throw({0, 1.5f, -1.0f}, {0, 0, 6}, 30.0f, 0.25f);
  // Well past the time the same hit takes to get a free puppet back on its feet.
  scene.Steps(500);
  ASSERT_EQ(h.lostBalance, 1);
  EXPECT_EQ(h.gotUpProne + h.gotUpSupine, 0);
  EXPECT_EQ(h.puppet->state(), platform::PuppetState::Unpinned);
  EXPECT_LT(PelvisHeight(h), 0.4f);
}

// One thrown ball and its expected outcome. Mass times speed gives 2 for Bump, 8 for LightAndFast,
// 360 for HeavyAndFast and 480 for Tackle, which leaves a wide gap between the hits to withstand
// and those that must knock down.
struct HitCase {
  const char* name;
  float speed;
  float mass;
  bool knocksDown;
};

class RagdollKnockDown : public ::testing::TestWithParam<HitCase> {};

TEST_P(RagdollKnockDown, OnlyAnImpulseOverTheThreshold) {
  const HitCase& c = GetParam();
  RagdollScene scene;
  Humanoid h = MakeHumanoid("runner", {0, 0, 0});
  Listen(h);
  float strongest = 0.0f;
  // Returning true leaves the decision to the puppet's own threshold, so the callback measures
  // contacts without changing the outcome.
  h.puppet->onMuscleCollision = [&strongest](const platform::MuscleCollision& contact) {
    strongest = std::max(strongest, glm::length(contact.collision->impulse));
    return true;
  };
  scene.Steps(2);
  Throw({0, 1.3f, -1.0f}, {0, 0, c.speed}, c.mass, 0.25f);
  scene.Steps(60);
  EXPECT_EQ(h.lostBalance, c.knocksDown ? 1 : 0) << "strongest contact " << strongest;
  // Without this, a ball that missed would pass the cases that expect no knock-down.
  EXPECT_GT(strongest, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Hits, RagdollKnockDown,
                         ::testing::Values(HitCase{"Bump", 1.0f, 2.0f, false},
                                           HitCase{"LightAndFast", 8.0f, 1.0f, false},
                                           HitCase{"HeavyAndFast", 12.0f, 30.0f, true},
                                           HitCase{"Tackle", 6.0f, 80.0f, true}),
                         [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.name; });

TEST(Ragdoll, TheGameRulesCanVetoTheKnockDown) {
  RagdollScene scene;
  Humanoid runner = MakeHumanoid("runner", {0, 0, 0});
  Humanoid defender = MakeHumanoid("defender", {0, 0, 3});
  defender.character->transform().SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
  Listen(runner);
  Listen(defender);
  std::vector<platform::Ragdoll*> runnerPartners;
  runner.puppet->onMuscleCollision = [&](const platform::MuscleCollision& contact) {
    EXPECT_EQ(contact.ragdoll, runner.ragdoll);
    runnerPartners.push_back(contact.partner);
    return false;  // the runner is never knocked down
  };
  defender.puppet->onMuscleCollision = [](const platform::MuscleCollision&) { return true; };
  // Both thresholds are lowered to the same value, so the two callbacks' answers are what
  // separates the outcomes.
  defender.puppet->knockOutImpulse = 1.0f;
  runner.puppet->knockOutImpulse = 1.0f;
  scene.Steps(2);
  // The defender runs into the runner at 6 m/s.
  for (int i = 0; i < 30; ++i) {
    // Goes from z = 3 to 3 - 0.12 * 29 = -0.48, right through the runner at 0.
    defender.character->transform().SetPosition({0, 0, 3.0f - 0.12f * static_cast<float>(i)});
    scene.Steps(1);
  }
  ASSERT_FALSE(runnerPartners.empty());
  EXPECT_EQ(runnerPartners.front(), defender.ragdoll);
  EXPECT_EQ(runner.lostBalance, 0);
  EXPECT_EQ(runner.puppet->state(), platform::PuppetState::Puppet);
  EXPECT_EQ(defender.lostBalance, 1);
}

TEST(Ragdoll, AMuscleHitKnocksItDownAndThrowsIt) {
  RagdollScene scene;
  Humanoid h = MakeHumanoid("defender", {0, 0, 0});
  Listen(h);
  scene.Steps(2);
  const platform::RagdollMuscle& pelvis = h.ragdoll->muscles().front();
  // Balance is lost at once, before another step runs, while the upward push needs the ten steps
  // below to lift the pelvis from about 1.0 to over 1.2.
  pelvis.object->GetComponent<platform::MuscleCollisionBroadcaster>()->Hit(10.0f, {0, 10000, 0}, pelvis.body->position());
  EXPECT_EQ(h.lostBalance, 1);
  scene.Steps(10);
  EXPECT_GT(PelvisHeight(h), 1.2f);
}

TEST(Ragdoll, DisabledItTakesNoPartInPhysics) {
  RagdollScene scene;
  Humanoid h = MakeHumanoid("defender", {0, 0, 0});
  Listen(h);
  // Counted while the ragdoll is active and before the ball adds a body, so the difference is
  // exactly one body for each muscle.
  const size_t bodies = scene.world->bodyCount();
  h.ragdoll->SetMode(platform::RagdollMode::Disabled);
  EXPECT_EQ(scene.world->bodyCount(), bodies - h.ragdoll->muscles().size());
  engine::Rigidbody* ball = Throw({0, 1.3f, -2.0f}, {0, 0, 12}, 30.0f, 0.25f);
  scene.Steps(40);
  EXPECT_EQ(h.lostBalance, 0);
  EXPECT_NEAR(ball->velocity().z, 12.0f, 1e-3f);  // straight through
  // Switched on again, the muscles start on the bones where the character now stands.
  h.character->transform().SetPosition({5, 0, 5});
  h.ragdoll->SetMode(platform::RagdollMode::Active);
  // Checked before a step runs: the positions have to be right as soon as the mode is set, not
  // after the muscles have been pulled over from where they were switched off.
  for (const platform::RagdollMuscle& muscle : h.ragdoll->muscles())
    EXPECT_EQ(muscle.object->transform().position(), muscle.bone->position());
  scene.Steps(1);
  EXPECT_NEAR(glm::distance(h.ragdoll->muscles().front().body->position(), glm::vec3(5, 1, 5)), 0.0f, 1e-3f);
}

TEST(Ragdoll, ResetStandsItUpAtAPose) {
  RagdollScene scene;
  Humanoid h = MakeHumanoid("defender", {0, 0, 0});
  scene.Steps(2);
  h.puppet->SetState(platform::PuppetState::Unpinned);
  scene.Steps(60);
  ASSERT_LT(PelvisHeight(h), 0.5f);
  const glm::quat facing = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
  // The pelvis stands on the character's vertical axis, so the quarter turn does not shift it: (2,
  // 0, 7) puts it at (2, 1, 7).
  h.puppet->Reset({2, 0, 7}, facing);
  EXPECT_EQ(h.puppet->state(), platform::PuppetState::Puppet);
  scene.Steps(3);
  // On the bones again, give or take what the joints' solver leaves each step.
  EXPECT_NEAR(glm::distance(h.ragdoll->muscles().front().body->position(), glm::vec3(2, 1, 7)), 0.0f, 0.02f);
  EXPECT_LT(glm::length(h.ragdoll->muscles().front().body->velocity()), 0.3f);
  // Unpinned bones follow the fallen muscles, so Reset must restore the local pose as well as move
  // the character.
  EXPECT_EQ(h.ragdoll->muscles()[1].bone->localPosition(), glm::vec3(0, 0.15f, 0));
}

TEST(Ragdoll, SwitchesForLimitsAndInternalCollisions) {
  RagdollScene scene;
  Humanoid h = MakeHumanoid("runner", {0, 0, 0});
  const auto& muscles = h.ragdoll->muscles();
  EXPECT_TRUE(scene.world->GetIgnoreCollision(*muscles[3].collider, *muscles[7].collider));
  h.ragdoll->SetInternalCollisions(true);
  EXPECT_FALSE(scene.world->GetIgnoreCollision(*muscles[3].collider, *muscles[7].collider));
  h.ragdoll->SetAngularLimits(true);
  // A muscle may have no joint, and then there are no limits to look at.
  for (const platform::RagdollMuscle& muscle : muscles)
    if (muscle.joint) {
      EXPECT_TRUE(muscle.joint->limitsEnabled());
    }
}

TEST(Ragdoll, ThePropHolderCarriesTheBallUntilItIsDropped) {
  RagdollScene scene;
  Humanoid h = MakeHumanoid("runner", {0, 0, 0});
  engine::GameObject* football = engine::GameObject::Create("football");
  football->AddComponent<engine::SphereCollider>()->SetRadius(0.12f);
  football->AddComponent<engine::Rigidbody>();
  auto* prop = football->AddComponent<platform::RagdollProp>();
  ASSERT_NE(h.ragdoll->propHolder(), nullptr);
  h.ragdoll->propHolder()->SetProp(prop);
  EXPECT_TRUE(prop->isHeld());
  scene.Steps(30);
  // Riding on the right forearm, not falling.
  const glm::vec3 forearm = h.ragdoll->GetMuscle("Bip01 R Forearm")->body->position();
  // The offset is added in world axes, which works because this humanoid stands unturned.
  EXPECT_NEAR(glm::distance(football->transform().position(), forearm + glm::vec3(0, -0.3f, 0.1f)), 0.0f, 0.02f);
  h.ragdoll->ReleaseProps();
  EXPECT_FALSE(prop->isHeld());
  EXPECT_EQ(h.ragdoll->propHolder()->currentProp(), nullptr);
  scene.Steps(100);
  // With a radius of 0.12, a ball at rest on ground at height 0 has its centre at 0.12.
  EXPECT_NEAR(football->transform().position().y, 0.12f, 0.02f);
}

// Records seven floats, position then rotation, for each muscle after each of 150 steps. Scene and
// humanoid are locals, so a second call builds its own and starts from the same setup.
std::vector<float> KnockDownScript() {
  RagdollScene scene;
  Humanoid h = MakeHumanoid("runner", {0, 0, 0});
  scene.Steps(2);
  Throw({0.1f, 1.4f, -2.0f}, {0, 0, 11}, 30.0f, 0.25f);
  std::vector<float> poses;
  for (int i = 0; i < 150; ++i) {
    scene.Steps(1);
    for (const platform::RagdollMuscle& muscle : h.ragdoll->muscles()) {
      const glm::vec3 p = muscle.body->position();
      const glm::quat q = muscle.body->rotation();
      poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
  }
  return poses;
}

TEST(Ragdoll, TheSameKnockDownTwiceGivesBitIdenticalPoses) {
  const std::vector<float> first = KnockDownScript();
  const std::vector<float> second = KnockDownScript();
  // Must hold before the comparison, since memcmp reads first.size() floats from both buffers.
  ASSERT_EQ(first.size(), second.size());
  // Compares bits, not values: 0.0 and -0.0 are equal as floats but would differ here.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
