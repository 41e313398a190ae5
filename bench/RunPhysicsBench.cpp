// One fixed step of a run's field: 12 characters (the runner and 3 defenders near
// it with active ragdolls, 8 distant defenders with theirs disabled), 40 props
// (static boxes, kinematic moving dummies, pickup triggers) and 12 navigation
// agents asking for a path and moving along it every step. Also the navmesh build
// of the field at level load.
#include "app/StandardModules.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "platform/ragdoll/PuppetBehaviour.h"
#include "platform/ragdoll/Ragdoll.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Serves as the fixed step and as the length passed to each Frame call, so a frame is as long as
// one physics step.
constexpr float kStep = 0.02f;
constexpr float kFieldLength = 110.0f, kFieldWidth = 50.0f;

// Eleven muscles, each listed after its parent, with names that must match the bones MakeCharacter
// creates. The sign `dir` points the trunk and head up and the limbs down. The masses add up to
// 70.
platform::RagdollDefinition Humanoid() {
  platform::RagdollDefinition d;
  auto muscle = [&d](const char* bone, const char* parent, float dir, float length, float radius, float mass) {
    platform::RagdollMuscleDefinition m;
    m.bone = bone;
    m.parent = parent;
    m.axis = {0, dir, 0};
    m.length = length;
    m.radius = radius;
    m.mass = mass;
    d.muscles.push_back(m);
  };
  muscle("Bip01 Pelvis", "", 1, 0.2f, 0.13f, 12);
  muscle("Bip01 Spine1", "Bip01 Pelvis", 1, 0.4f, 0.15f, 20);
  muscle("Bip01 Head", "Bip01 Spine1", 1, 0.25f, 0.11f, 5);
  muscle("Bip01 L UpperArm", "Bip01 Spine1", -1, 0.3f, 0.05f, 2.5f);
  muscle("Bip01 L Forearm", "Bip01 L UpperArm", -1, 0.3f, 0.045f, 2);
  muscle("Bip01 R UpperArm", "Bip01 Spine1", -1, 0.3f, 0.05f, 2.5f);
  muscle("Bip01 R Forearm", "Bip01 R UpperArm", -1, 0.3f, 0.045f, 2);
  muscle("Bip01 L Thigh", "Bip01 Pelvis", -1, 0.45f, 0.08f, 8);
  muscle("Bip01 L Calf", "Bip01 L Thigh", -1, 0.42f, 0.06f, 4);
  muscle("Bip01 R Thigh", "Bip01 Pelvis", -1, 0.45f, 0.08f, 8);
  muscle("Bip01 R Calf", "Bip01 R Thigh", -1, 0.42f, 0.06f, 4);
  return d;
}

// Returns the new bone so that calls can nest: the inner call makes the parent that the outer one
// hangs its bone on.
engine::Transform* Bone(const char* name, engine::Transform* parent, const glm::vec3& local) {
  engine::GameObject* bone = engine::GameObject::Create(name, parent);
  bone->transform().SetLocalPosition(local);
  return &bone->transform();
}

// Plain pointers into the scene objects MakeCharacter creates; nothing is owned here.
struct Character {
  engine::GameObject* object;
  engine::Rigidbody* body;
  engine::NavMeshAgent* agent;  // defenders only
  platform::Ragdoll* ragdoll;
};

// Puts the moving body and its ragdoll side by side under one holder. The runner is a dynamic body
// moved through its Rigidbody, while defenders are kinematic and moved through their agents.
Character MakeCharacter(const glm::vec3& at, bool runner, bool ragdollActive) {
  engine::GameObject* holder = engine::GameObject::Create("model");
  Character c{};
  c.object = engine::GameObject::Create(runner ? "runner" : "defender", &holder->transform());
  c.object->transform().SetPosition(at);
  auto* capsule = c.object->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.35f);
  capsule->SetHeight(1.8f);
  capsule->SetCenter({0, 0.9f, 0});
  c.body = c.object->AddComponent<engine::Rigidbody>();
  c.body->SetMass(80);
  c.body->SetFreezeRotation(true);
  c.agent = c.object->AddComponent<engine::NavMeshAgent>();
  c.agent->SetSpeed(8.0f);
  if (runner) c.agent->SetUpdatePosition(false);  // it only asks the way
  else c.body->SetKinematic(true);
  // Offsets are local to the parent bone: pelvis 1.0, spine 0.15 and head 0.45 put the head 1.6
  // above the character's origin.
  engine::Transform* root = Bone("rootbone", &c.object->transform(), {0, 0, 0});
  engine::Transform* pelvis = Bone("Bip01 Pelvis", root, {0, 1.0f, 0});
  engine::Transform* spine = Bone("Bip01 Spine1", pelvis, {0, 0.15f, 0});
  Bone("Bip01 Head", spine, {0, 0.45f, 0});
  Bone("Bip01 L Forearm", Bone("Bip01 L UpperArm", spine, {-0.22f, 0.35f, 0}), {0, -0.3f, 0});
  Bone("Bip01 R Forearm", Bone("Bip01 R UpperArm", spine, {0.22f, 0.35f, 0}), {0, -0.3f, 0});
  Bone("Bip01 L Calf", Bone("Bip01 L Thigh", pelvis, {-0.1f, -0.05f, 0}), {0, -0.45f, 0});
  Bone("Bip01 R Calf", Bone("Bip01 R Thigh", pelvis, {0.1f, -0.05f, 0}), {0, -0.45f, 0});
  engine::GameObject* ragdollRoot = engine::GameObject::Create(platform::Ragdoll::kRootName, &holder->transform());
  c.ragdoll = ragdollRoot->AddComponent<platform::Ragdoll>();
  // Comes after the bones, since the definition refers to them by name under this transform.
  c.ragdoll->Setup(c.object->transform(), Humanoid());
  // Bit 8 is the layer Field gives the floor; change the two together.
  c.ragdoll->behaviour()->groundLayers = 1u << 8;
  c.ragdoll->behaviour()->knockOutImpulse = 1.0e9f;  // they only run here
  if (!ragdollActive) c.ragdoll->SetMode(platform::RagdollMode::Disabled);
  return c;
}

// What the run does every step: the runner runs up the field; the near defenders
// run alongside it towards a point ahead of it, the distant ones patrol their part
// of the field; every agent, the runner's included, asks for a fresh path.
class FieldDriver : public engine::Component {
public:
  // Index 0 is the runner, 1 to 3 are the near defenders and 4 to 11 the distant ones; FixedUpdate
  // relies on this order.
  std::vector<Character> characters;
  // Runs parallel to `characters`, with a zero entry for the runner. For distant defenders only x
  // is used.
  std::vector<glm::vec3> posts;  // each defender's offset from its aim
  std::vector<engine::Rigidbody*> dummies;
  // One path reused by every query, so a defender's corners must be read before the next agent
  // asks.
  engine::NavMeshPath path;
  float time = 0.0f;
  void FixedUpdate() override {
    time += kStep;
    Character& runner = characters.front();
    glm::vec3 p = runner.object->transform().position();
    // Past z = 45 the runner starts again at -45, and the defenders are warped back by the same 90
    // so the near ones keep their distance from him. At 0.14 a step, a lap takes about 643 steps.
    if (p.z > 45.0f) {
      p.z = -45.0f;
      for (size_t i = 1; i < characters.size(); ++i) characters[i].agent->Warp(characters[i].object->transform().position() - glm::vec3(0, 0, 90));
    }
    p.z += 7.0f * kStep;
    runner.body->MovePosition(p);
    // The runner's path is not followed; the query is there for its cost, and the first defender's
    // query overwrites the result.
    runner.agent->CalculatePath({p.x, 0, 50.0f}, path);
    const glm::vec3 ahead = p + glm::vec3(0, 0, 6);
    for (size_t i = 1; i < characters.size(); ++i) {
      Character& d = characters[i];
      const glm::vec3 here = d.object->transform().position();
      // Matches `i < 3` in Field's loop, which counts defenders from 0 where this one has the
      // runner at 0.
      const bool near = i <= 3;
      // A distant defender's aim swings between z = 22 and z = 38, shifted by its index so that
      // they do not all move in step.
      const glm::vec3 aim = near ? ahead + posts[i] : glm::vec3(posts[i].x, 0, 30.0f + 8.0f * std::sin(time + static_cast<float>(i)));
      // Corner 1 is the point to walk to next; with no path, or fewer than two corners, the
      // defender stays put for this step.
      if (!d.agent->CalculatePath(aim, path) || path.corners.size() < 2) continue;
      const glm::vec3 to = path.corners[1] - here;
      const float length = glm::length(to);
      // The threshold keeps the division away from a zero length, and the min prevents
      // overshooting the corner: at speed 8 a step covers 0.16, but a corner 0.1 away is
      // approached by just 0.1.
      if (length > 0.05f) d.agent->Move(to / length * std::min(d.agent->speed() * kStep, length));
    }
    for (size_t i = 0; i < dummies.size(); ++i) {
      // Each dummy swings 2.5 to either side of the x where Field placed it: dummy 2 stands at -12
      // and moves between -14.5 and -9.5.
      const float x = 2.5f * std::sin(time * 2.0f + static_cast<float>(i));
      dummies[i]->MovePosition({-20.0f + 4.0f * static_cast<float>(i) + x, 1.0f, 10.0f});
    }
  }
};

// Member order matters: the engine must exist before the modules are added to it, and `world` and
// `navmesh` are read from `modules`.
struct Field {
  engine::Engine engine;
  // Net, animation and audio keep their defaults, so a measured frame includes their share as well
  // as physics and navigation.
  StandardModules modules = AddStandardModules(engine, {.input = false, .device = false});
  engine::PhysicsWorld* world = modules.physics;
  engine::NavMesh* navmesh = modules.navMesh;
  FieldDriver* driver = nullptr;

  Field() {
    engine::Time::SetFixedDeltaTime(kStep);
    engine::GameObject* floor = engine::GameObject::Create("floor");
    floor->SetLayer(8);
    // The box is 1 thick, so its top lies at y = 0, level with the navmesh ground.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({kFieldWidth, 1, kFieldLength});
    engine::NavMeshBuildSources sources;
    sources.AddGround({0, 0, 0}, kFieldWidth, kFieldLength);
    // 20 static obstacles (walls, dummy rows) the agents go round.
    for (int i = 0; i < 20; ++i) {
      // Five columns 9 apart and four rows 20 apart: i = 7 is column 2, row 1, at x = 0, z = -20.
      const glm::vec3 at(-18.0f + 9.0f * static_cast<float>(i % 5), 1.0f, -40.0f + 20.0f * static_cast<float>(i / 5));
      engine::GameObject* box = engine::GameObject::Create("wall");
      box->transform().SetPosition(at);
      box->AddComponent<engine::BoxCollider>()->SetSize({3, 2, 1});
      sources.obstacles.push_back({at, {3, 2, 1}, {1, 0, 0, 0}});
    }
    // Done before the characters are made, so their agents have a navmesh from the start.
    navmesh->Build(sources);
    driver = engine::GameObject::Create("driver")->AddComponent<FieldDriver>();
    // 10 kinematic moving dummies and 10 pickup triggers.
    for (int i = 0; i < 10; ++i) {
      engine::GameObject* dummy = engine::GameObject::Create("dummy");
      dummy->transform().SetPosition({-20.0f + 4.0f * static_cast<float>(i), 1.0f, 10.0f});
      dummy->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 2.0f, 0.6f});
      auto* body = dummy->AddComponent<engine::Rigidbody>();
      body->SetKinematic(true);
      driver->dummies.push_back(body);
      engine::GameObject* pickup = engine::GameObject::Create("pickup");
      pickup->transform().SetPosition({-10.0f + 2.0f * static_cast<float>(i), 1.0f, -30.0f + 6.0f * static_cast<float>(i)});
      auto* trigger = pickup->AddComponent<engine::BoxCollider>();
      trigger->SetSize({1, 2, 1});
      trigger->SetTrigger(true);
    }
    // Must be added first, as the driver takes the front character for the runner. x = 4.5 is
    // midway between the wall columns at 0 and 9, so his straight run passes between the walls.
    driver->characters.push_back(MakeCharacter({4.5f, 0.05f, -45}, true, true));
    driver->posts.push_back(glm::vec3(0.0f));
    for (int i = 0; i < 11; ++i) {
      const bool near = i < 3;
      // Near posts are (-3, 0), (0, 3) and (3, 0) in x and z, a wedge around the point ahead of
      // the runner; the eight distant ones spread from x = -21 to 17.5.
      const glm::vec3 post = near ? glm::vec3(-3.0f + 3.0f * static_cast<float>(i), 0, i == 1 ? 3.0f : 0.0f)
                                  : glm::vec3(-21.0f + 5.5f * static_cast<float>(i - 3), 0, 0);
      const glm::vec3 at = near ? glm::vec3(4.5f + post.x, 0, -38) : glm::vec3(post.x, 0, 30);
      driver->characters.push_back(MakeCharacter(at, false, near));
      driver->posts.push_back(post);
    }
    // One simulated second, run here so that start-up work stays out of the timed loop.
    for (int i = 0; i < 50; ++i) engine.Frame(kStep);  // settle
  }
};

void BM_FieldFixedStep(benchmark::State& state) {
  Field field;
  // The field carries on from one iteration to the next, so a short run measures just part of the
  // runner's lap.
  for (auto _ : state) field.engine.Frame(kStep);
  state.counters["bodies"] = static_cast<double>(field.world->bodyCount());
  state.counters["colliders"] = static_cast<double>(field.world->colliderCount());
}
BENCHMARK(BM_FieldFixedStep)->Unit(benchmark::kMicrosecond);

void BM_FieldNavMeshBuild(benchmark::State& state) {
  engine::Engine engine;
  auto* navmesh = AddStandardModules(engine, {.input = false, .physics = false, .device = false}).navMesh;
  engine::NavMeshBuildSources sources;
  sources.AddGround({0, 0, 0}, kFieldWidth, kFieldLength);
  // The same wall layout as in Field; keep the two alike so that this times the build of the field
  // the other benchmark runs on.
  for (int i = 0; i < 20; ++i)
    sources.obstacles.push_back({{-18.0f + 9.0f * static_cast<float>(i % 5), 1.0f, -40.0f + 20.0f * static_cast<float>(i / 5)},
                                 {3, 2, 1},
                                 {1, 0, 0, 0}});
  // Each iteration builds again from the same sources, and DoNotOptimize keeps the unused result
  // from being optimised away.
  for (auto _ : state) benchmark::DoNotOptimize(navmesh->Build(sources));
  state.counters["polygons"] = navmesh->polygonCount();
}
BENCHMARK(BM_FieldNavMeshBuild)->Unit(benchmark::kMillisecond);

}  // namespace
