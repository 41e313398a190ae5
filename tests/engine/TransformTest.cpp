#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The world pose worked out afresh from the local poses, as the transform did before
// it kept its results: the kept ones must match it to the bit.
glm::mat4 FreshMatrix(const engine::Transform& t) {
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                          glm::scale(glm::mat4(1.0f), t.localScale());
  return t.parent() ? FreshMatrix(*t.parent()) * local : local;
}
glm::quat FreshRotation(const engine::Transform& t) {
  return t.parent() ? FreshRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
glm::vec3 FreshScale(const engine::Transform& t) {
  return t.parent() ? FreshScale(*t.parent()) * t.localScale() : t.localScale();
}
glm::vec3 FreshPosition(const engine::Transform& t) {
  return t.parent() ? glm::vec3(FreshMatrix(*t.parent()) * glm::vec4(t.localPosition(), 1.0f)) : t.localPosition();
}

// A three-level chain (root, arm, hand) and a loose object to hang things under.
struct Rig {
  engine::Engine engine;
  engine::Transform* root;
  engine::Transform* arm;
  engine::Transform* hand;
  engine::Transform* other;
  Rig() {
    root = &engine::GameObject::Create("root")->transform();
    arm = &engine::GameObject::Create("arm", root)->transform();
    hand = &engine::GameObject::Create("hand", arm)->transform();
    other = &engine::GameObject::Create("other")->transform();
    root->SetPosition({1, 2, 3});
    root->SetEulerAngles({0, 30, 0});
    arm->SetLocalPosition({0, 1, 2});
    arm->SetLocalEulerAngles({10, 0, 20});
    hand->SetLocalPosition({0.5f, 0, 1});
    other->SetPosition({-4, 0, 7});
    other->SetLocalScale({2, 2, 2});
  }
  // Reads every world value, so all of it is kept before the next change.
  void ReadAll() const {
    for (const engine::Transform* t : {root, arm, hand, other}) {
      (void)t->position();
      (void)t->rotation();
      (void)t->lossyScale();
      (void)t->worldToLocalMatrix();
    }
  }
};

struct Change {
  const char* name;
  std::function<void(Rig&)> apply;
};

class TransformKeptPose : public ::testing::TestWithParam<Change> {};

TEST_P(TransformKeptPose, FollowsAChangeAboveIt) {
  Rig rig;
  rig.ReadAll();
  GetParam().apply(rig);
  for (const engine::Transform* t : {rig.root, rig.arm, rig.hand, rig.other}) {
    SCOPED_TRACE(t->gameObject().name());
    EXPECT_TRUE(t->position() == FreshPosition(*t));
    EXPECT_TRUE(t->rotation() == FreshRotation(*t));
    EXPECT_TRUE(t->lossyScale() == FreshScale(*t));
    EXPECT_TRUE(t->localToWorldMatrix() == FreshMatrix(*t));
    EXPECT_TRUE(t->worldToLocalMatrix() == glm::inverse(FreshMatrix(*t)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Transform, TransformKeptPose,
    ::testing::Values(
        Change{"RootMoved", [](Rig& r) { r.root->SetPosition({5, 0, -1}); }},
        Change{"RootTurned", [](Rig& r) { r.root->Rotate({0, 45, 0}); }},
        Change{"RootScaled", [](Rig& r) { r.root->SetLocalScale({1, 3, 1}); }},
        Change{"ArmTurnedByEuler", [](Rig& r) { r.arm->SetLocalEulerAngles({0, 0, 90}); }},
        Change{"ArmLooksAway", [](Rig& r) { r.arm->LookAt({10, 0, 10}); }},
        Change{"HandPlacedInTheWorld", [](Rig& r) { r.hand->SetPositionAndRotation({0, 0, 0}, glm::quat(1, 0, 0, 0)); }},
        Change{"ArmHungUnderOther", [](Rig& r) { r.arm->SetParent(r.other); }},
        Change{"ArmHungUnderOtherKeepingLocal", [](Rig& r) { r.arm->SetParent(r.other, false); }},
        Change{"ArmLetLoose", [](Rig& r) { r.arm->SetParent(nullptr); }},
        Change{"RootMovedTwiceReadBetween",
               [](Rig& r) {
                 r.root->SetPosition({0, 5, 0});
                 (void)r.hand->position();
                 r.root->SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(0, 0, 1)));
               }},
        // The local matrix is kept apart: a local change on a transform already stale
        // from above must still be seen.
        Change{"ArmMovedAfterRootUnread",
               [](Rig& r) {
                 r.root->SetPosition({0, 5, 0});
                 r.arm->SetLocalPosition({2, 0, 0});
               }},
        Change{"HandTurnedAndScaledAfterArmUnread",
               [](Rig& r) {
                 r.arm->SetLocalEulerAngles({0, 90, 0});
                 r.hand->SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(1, 0, 0)));
                 r.hand->SetLocalScale({1, 2, 3});
               }},
        Change{"HandReadThenArmMoved",
               [](Rig& r) {
                 // The hand's inverse is kept while the arm's is not: the arm's change must still reach it.
                 r.arm->SetLocalPosition({0, 0, 0});
                 (void)r.hand->worldToLocalMatrix();
                 r.arm->SetLocalPosition({3, 3, 3});
               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
