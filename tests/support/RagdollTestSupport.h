/*
 * Builds a bone hierarchy, fits a ragdoll to it by bone name, and sets it on a floor in a physics
 * world stepped at a fixed rate. Create RagdollScene first, then MakeHumanoid, then Listen on the
 * variable that will be kept; Throw supplies the hits and Steps lets them play out. The floor's
 * layer and the puppet's ground mask come from one constant and must stay in agreement.
 */
#pragma once
// Shared by the ragdoll tests: a floor, a standing humanoid with its ragdoll, and
// balls to throw at it.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "platform/ragdoll/PuppetBehaviour.h"
#include "platform/ragdoll/Ragdoll.h"

#include <memory>
#include <string>

namespace ragdoll_test {

constexpr float kStep = 0.02f;
constexpr int kFloorLayer = 8;

struct Humanoid {
  engine::GameObject* holder = nullptr;  // the model: the character and its ragdoll root side by side
  engine::GameObject* character = nullptr;
  platform::Ragdoll* ragdoll = nullptr;
  platform::PuppetBehaviour* puppet = nullptr;
  // Stay at 0 until Listen connects them to the puppet's callbacks.
  int lostBalance = 0, gotUpProne = 0, gotUpSupine = 0, regained = 0;
};

// Returns the transform, so that calls can be nested: the inner call makes the upper bone, the
// outer one hangs the lower bone from it.
inline engine::Transform* Bone(const char* name, engine::Transform* parent, const glm::vec3& local) {
  engine::GameObject* bone = engine::GameObject::Create(name, parent);
  bone->transform().SetLocalPosition(local);
  return &bone->transform();
}

// Muscles name their bones and parents by text, so the names must match those MakeHumanoid
// creates. Each parent is listed before its children, and the pelvis, with an empty parent, is the
// root. The masses add up to 70.
inline platform::RagdollDefinition HumanoidDefinition() {
  platform::RagdollDefinition d;
  auto muscle = [&d](const char* bone, const char* parent, glm::vec3 axis, float length, float radius, float mass) {
    platform::RagdollMuscleDefinition m;
    m.bone = bone;
    m.parent = parent;
    m.axis = axis;
    m.length = length;
    m.radius = radius;
    m.mass = mass;
    d.muscles.push_back(m);
  };
  const glm::vec3 up(0, 1, 0), down(0, -1, 0);
  muscle("Bip01 Pelvis", "", up, 0.2f, 0.13f, 12);
  muscle("Bip01 Spine1", "Bip01 Pelvis", up, 0.4f, 0.15f, 20);
  muscle("Bip01 Head", "Bip01 Spine1", up, 0.25f, 0.11f, 5);
  muscle("Bip01 L UpperArm", "Bip01 Spine1", down, 0.3f, 0.05f, 2.5f);
  muscle("Bip01 L Forearm", "Bip01 L UpperArm", down, 0.3f, 0.045f, 2);
  muscle("Bip01 R UpperArm", "Bip01 Spine1", down, 0.3f, 0.05f, 2.5f);
  muscle("Bip01 R Forearm", "Bip01 R UpperArm", down, 0.3f, 0.045f, 2);
  muscle("Bip01 L Thigh", "Bip01 Pelvis", down, 0.45f, 0.08f, 8);
  muscle("Bip01 L Calf", "Bip01 L Thigh", down, 0.42f, 0.06f, 4);
  muscle("Bip01 R Thigh", "Bip01 Pelvis", down, 0.45f, 0.08f, 8);
  muscle("Bip01 R Calf", "Bip01 R Thigh", down, 0.42f, 0.06f, 4);
  d.propBone = "Bip01 R Forearm";
  // The forearm is 0.3 long and points down, so this puts the prop at its lower end and 0.1
  // forward.
  d.propOffset = {0, -0.3f, 0.1f};
  return d;
}

// A humanoid standing at `at`, facing +Z, its feet on the ground.
inline Humanoid MakeHumanoid(const std::string& name, const glm::vec3& at) {
  Humanoid h;
  h.holder = engine::GameObject::Create(name + " model");
  h.character = engine::GameObject::Create(name, &h.holder->transform());
  h.character->transform().SetPosition(at);
  engine::Transform* root = Bone("rootbone", &h.character->transform(), {0, 0, 0});
  // Offsets are local to the parent bone. With `at` on the ground, the pelvis is at height 1.0,
  // the spine at 1.15 and the head at 1.6. A thigh starts at 0.95 and its calf at 0.5; the calf's
  // 0.42 length ends 0.08 above the ground.
  engine::Transform* pelvis = Bone("Bip01 Pelvis", root, {0, 1.0f, 0});
  engine::Transform* spine = Bone("Bip01 Spine1", pelvis, {0, 0.15f, 0});
  Bone("Bip01 Head", spine, {0, 0.45f, 0});
  Bone("Bip01 L Forearm", Bone("Bip01 L UpperArm", spine, {-0.22f, 0.35f, 0}), {0, -0.3f, 0});
  Bone("Bip01 R Forearm", Bone("Bip01 R UpperArm", spine, {0.22f, 0.35f, 0}), {0, -0.3f, 0});
  Bone("Bip01 L Calf", Bone("Bip01 L Thigh", pelvis, {-0.1f, -0.05f, 0}), {0, -0.45f, 0});
  Bone("Bip01 R Calf", Bone("Bip01 R Thigh", pelvis, {0.1f, -0.05f, 0}), {0, -0.45f, 0});
  // The ragdoll root goes under the holder, beside the character and not inside it, so moving the
  // character's transform doesn't carry the root along.
  engine::GameObject* root2 = engine::GameObject::Create(platform::Ragdoll::kRootName, &h.holder->transform());
  h.ragdoll = root2->AddComponent<platform::Ragdoll>();
  // Needs the finished bones, so it comes after all the Bone calls; the behaviour is fetched only
  // after it.
  h.ragdoll->Setup(h.character->transform(), HumanoidDefinition());
  h.puppet = h.ragdoll->behaviour();
  // A bit mask, not a layer number: layer 8 gives 1 << 8 = 256.
  h.puppet->groundLayers = 1u << kFloorLayer;
  return h;
}

// The callbacks hold a reference to this very Humanoid. It must stay in place and outlive them; a
// copy made afterwards keeps its own counters, which no longer change.
inline void Listen(Humanoid& h) {
  h.puppet->onLoseBalance = [&h] { ++h.lostBalance; };
  h.puppet->onGetUpProne = [&h] { ++h.gotUpProne; };
  h.puppet->onGetUpSupine = [&h] { ++h.gotUpSupine; };
  h.puppet->onRegainBalance = [&h] { ++h.regained; };
}

struct RagdollScene {
  engine::Engine engine;
  engine::PhysicsWorld* world;
  // The engine owns the world, and engine is declared first because this initializer uses it.
  RagdollScene() : world(engine.AddModule(std::make_unique<engine::PhysicsWorld>())) {
    engine::Time::SetFixedDeltaTime(kStep);
    engine::GameObject* floor = engine::GameObject::Create("floor");
    floor->SetLayer(kFloorLayer);
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, where MakeHumanoid expects
    // the ground. It reaches 30 units each way from the origin.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kStep);
  }
};

// Launches a ball with gravity off, so that it flies straight at its target instead of dropping on
// the way. At a speed of 10 it covers 10 x 0.02 = 0.2 units a step.
inline engine::Rigidbody* Throw(const glm::vec3& from, const glm::vec3& velocity, float mass, float radius = 0.2f) {
  engine::GameObject* ball = engine::GameObject::Create("ball");
  ball->transform().SetPosition(from);
  ball->AddComponent<engine::SphereCollider>()->SetRadius(radius);
  auto* body = ball->AddComponent<engine::Rigidbody>();
  body->SetMass(mass);
  body->SetUseGravity(false);
  body->SetVelocity(velocity);
  return body;
}

}  // namespace ragdoll_test
