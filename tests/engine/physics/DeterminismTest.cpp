/*
 * Runs one scripted physics scene twice in the same process and demands poses that agree bit for
 * bit. Each run builds its own scene, steps it 240 times and appends seven floats per body per
 * step to one flat vector. The order in which bodies are collected fixes the layout of that
 * vector, and the final check relies on it.
 */
#include "support/PhysicsTestSupport.h"

#include "engine/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace physics_test;

// A scripted scene: a tower of boxes, a kinematic sweeper driven by MovePosition,
// a jointed pair of capsules and impulses at set steps. Returns every pose after
// every step.
std::vector<float> RunScript() {
  PhysicsScene scene;
  Box("floor", {0, -0.5f, 0}, {40, 1, 40});
  std::vector<engine::Rigidbody*> bodies;
  for (int i = 0; i < 6; ++i) {
    // Centres are 1.01 apart for crates 1 high, which leaves a gap of 0.01. The top one (i = 5)
    // starts at x = 0.25, y = 5.55.
    engine::GameObject* crate = Box("crate", {0.05f * static_cast<float>(i), 0.5f + 1.01f * static_cast<float>(i), 3}, {1, 1, 1});
    crate->transform().SetRotation(engine::Mathf::Euler(0, 7.0f * static_cast<float>(i), 0));
    bodies.push_back(crate->AddComponent<engine::Rigidbody>());
  }
  engine::GameObject* sweeper = Box("sweeper", {-4, 0.6f, 3}, {1, 1.2f, 4});
  auto* sweeperBody = sweeper->AddComponent<engine::Rigidbody>();
  sweeperBody->SetKinematic(true);
  auto capsule = [&](const char* name, const glm::vec3& at) {
    engine::GameObject* limb = engine::GameObject::Create(name);
    limb->transform().SetPosition(at);
    auto* shape = limb->AddComponent<engine::CapsuleCollider>();
    shape->SetRadius(0.15f);
    shape->SetHeight(0.6f);
    auto* body = limb->AddComponent<engine::Rigidbody>();
    body->SetMass(5.0f);
    bodies.push_back(body);
    return body;
  };
  engine::Rigidbody* upper = capsule("upper", {3, 2.0f, 0});
  engine::Rigidbody* lower = capsule("lower", {3, 1.4f, 0});
  auto* joint = lower->gameObject().AddComponent<engine::CharacterJoint>();
  // The anchor is local to the lower capsule: 1.4 + 0.3 = 1.7, halfway between the two centres.
  joint->SetAnchor({0, 0.3f, 0});
  joint->SetAxis({0, 1, 0});
  joint->SetSwingAxis({1, 0, 0});
  joint->SetConnectedBody(upper);

  std::vector<float> poses;
  for (int step = 0; step < 240; ++step) {
    // The target comes from the step number and not from the current position, so it runs from x =
    // -4 to 3.17 at step 239.
    sweeperBody->MovePosition({-4.0f + 0.03f * static_cast<float>(step), 0.6f, 3.0f});
    if (step == 30) upper->AddForce({0, 20, 40}, engine::ForceMode::Impulse);
    if (step == 90) bodies[2]->AddRelativeForce({3, 0, 1}, engine::ForceMode::Impulse);
    scene.Steps(1);
    for (engine::Rigidbody* body : bodies) {
      const glm::vec3 p = body->transform().position();
      const glm::quat q = body->transform().rotation();
      poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
  }
  return poses;
}

TEST(PhysicsDeterminism, TheSameScriptTwiceGivesBitIdenticalPoses) {
  const std::vector<float> first = RunScript();
  const std::vector<float> second = RunScript();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  // And the script did move things: the sweeper knocked the tower's top crate away.
  const size_t top = first.size() - 8 * 7 + 5 * 7;
  // Eight bodies of 7 floats make 56 per step. The last step starts 56 from the end, and crate 5
  // lies 35 floats into it. The point compared with is where that crate started.
  EXPECT_GT(glm::distance(glm::vec3(first[top], first[top + 1], first[top + 2]), glm::vec3(0.25f, 5.55f, 3.0f)), 1.0f);
}

}  // namespace
