#include "support/PhysicsTestSupport.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace physics_test;

constexpr int kZoneLayer = 9;
constexpr int kRunnerLayer = 10;

// A zone trigger on its own layer and a runner body that crosses it along +Z.
struct TriggerScene : PhysicsScene {
  engine::GameObject* zone;
  ContactLog* zoneLog;
  engine::Rigidbody* runner;
  ContactLog* runnerLog;
  TriggerScene() {
    world->SetGravity({0, 0, 0});
    zone = Box("zone", {0, 0, 5}, {4, 2, 2});
    zone->SetLayer(kZoneLayer);
    zone->GetComponent<engine::BoxCollider>()->SetTrigger(true);
    zoneLog = zone->AddComponent<ContactLog>();
    runner = Ball("runner", {0, 0, 0}, 0.4f);
    runner->gameObject().SetLayer(kRunnerLayer);
    runnerLog = runner->gameObject().AddComponent<ContactLog>();
    runner->SetVelocity({0, 0, 5});
  }
};

TEST(Trigger, EnterAndExitReachBothObjects) {
  TriggerScene scene;
  scene.Steps(40);  // 0.8 s: z = 4, inside the zone (4 to 6)
  EXPECT_EQ(scene.zoneLog->events, std::vector<std::string>{"trigger enter runner"});
  EXPECT_EQ(scene.runnerLog->events, std::vector<std::string>{"trigger enter zone"});
  scene.Steps(40);
  EXPECT_EQ(scene.zoneLog->events, (std::vector<std::string>{"trigger enter runner", "trigger exit runner"}));
  EXPECT_EQ(scene.runnerLog->events, (std::vector<std::string>{"trigger enter zone", "trigger exit zone"}));
  // A trigger does not stop the body.
  EXPECT_NEAR(scene.runner->velocity().z, 5.0f, 1e-4f);
}

TEST(Trigger, LayersThatDoNotCollideRaiseNothing) {
  TriggerScene scene;
  scene.world->IgnoreLayerCollision(kZoneLayer, kRunnerLayer);
  EXPECT_TRUE(scene.world->GetIgnoreLayerCollision(kRunnerLayer, kZoneLayer));
  scene.Steps(80);
  EXPECT_TRUE(scene.zoneLog->events.empty());
  EXPECT_TRUE(scene.runnerLog->events.empty());
}

TEST(Trigger, ABodyThatChangesIntoACollidingLayerIsSeen) {
  TriggerScene scene;
  scene.world->IgnoreLayerCollision(kZoneLayer, kRunnerLayer);
  scene.Steps(25);
  scene.runner->gameObject().SetLayer(0);
  scene.Steps(15);
  EXPECT_EQ(scene.zoneLog->events, std::vector<std::string>{"trigger enter runner"});
}

TEST(Trigger, ABodyDestroyedInsideRaisesNoExit) {
  TriggerScene scene;
  scene.Steps(40);
  ASSERT_EQ(scene.zoneLog->events.size(), 1u);
  engine::Destroy(&scene.runner->gameObject());
  scene.Steps(30);
  EXPECT_EQ(scene.zoneLog->events, std::vector<std::string>{"trigger enter runner"});
}

TEST(Trigger, AZoneSwitchedOffInsideItsCallbackTellsNothingMore) {
  TriggerScene scene;
  struct Pickup : engine::Component {
    int taken = 0;
    void OnTriggerEnter(engine::Collider&) override {
      ++taken;
      gameObject().SetActive(false);
    }
  };
  auto* pickup = scene.zone->AddComponent<Pickup>();
  scene.Steps(80);
  EXPECT_EQ(pickup->taken, 1);
  EXPECT_EQ(scene.runnerLog->events, std::vector<std::string>{"trigger enter zone"});
}

TEST(Trigger, StaticCollidersDoNotTriggerEachOther) {
  PhysicsScene scene;
  engine::GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4});
  zone->GetComponent<engine::BoxCollider>()->SetTrigger(true);
  auto* log = zone->AddComponent<ContactLog>();
  Box("wall", {0, 0, 0}, {1, 1, 1});
  scene.Steps(5);
  EXPECT_TRUE(log->events.empty());
}

TEST(Trigger, AKinematicBodyEntersAMeshTrigger) {
  PhysicsScene scene;
  // A ring of walls 5 high around a 4 x 4 patch, as danger areas are built.
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;
  const glm::vec3 corners[4] = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 a = corners[i], b = corners[(i + 1) % 4];
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, b + glm::vec3(0, 5, 0), a + glm::vec3(0, 5, 0)});
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  engine::GameObject* area = engine::GameObject::Create("area");
  area->transform().SetPosition({0, 0, 10});
  auto* mesh = area->AddComponent<engine::MeshCollider>();
  mesh->SetMesh(vertices, triangles);
  mesh->SetTrigger(true);
  auto* log = area->AddComponent<ContactLog>();

  engine::GameObject* defender = engine::GameObject::Create("defender");
  auto* capsule = defender->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.4f);
  capsule->SetHeight(1.8f);
  capsule->SetCenter({0, 0.9f, 0});
  auto* body = defender->AddComponent<engine::Rigidbody>();
  body->SetKinematic(true);
  for (int i = 0; i < 40; ++i) {
    body->MovePosition({0, 0, 0.25f * static_cast<float>(i)});
    scene.Steps(1);
  }
  ASSERT_FALSE(log->events.empty());
  EXPECT_EQ(log->events.front(), "trigger enter defender");
}

// A big trigger box (the field's bounds) holding bodies deep inside it: the world takes
// such a pair as touching without Bullet's penetration search, so what a trigger hears
// must not change, least of all the exit.
struct BoundsScene : PhysicsScene {
  engine::GameObject* bounds;
  ContactLog* log;
  BoundsScene(const glm::quat& turn = glm::quat(1, 0, 0, 0)) {
    world->SetGravity({0, 0, 0});
    bounds = Box("bounds", {0, 0, 0}, {20, 10, 40});
    bounds->transform().SetRotation(turn);
    bounds->GetComponent<engine::BoxCollider>()->SetTrigger(true);
    log = bounds->AddComponent<ContactLog>();
  }
};

struct HeldExit {
  const char* name;
  bool capsule;  // a kinematic capsule moved by the game, else a ball under velocity
  bool teleport;  // leaves in one jump from deep inside, else walks out across a face
};

class TriggerHeld : public ::testing::TestWithParam<HeldExit> {};

TEST_P(TriggerHeld, EnteredOnceQuietInsideAndTheExitOnTime) {
  const HeldExit& c = GetParam();
  // Turned, so the box's world bounds reach past the face the body walks out of.
  const glm::quat turn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
  const glm::vec3 out = turn * glm::vec3(0.1f, 0, 0);
  BoundsScene scene(turn);
  engine::Rigidbody* body = nullptr;
  if (c.capsule) {
    engine::GameObject* defender = engine::GameObject::Create("runner");
    auto* capsule = defender->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    body = defender->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
  } else {
    body = Ball("runner", {0, 0, 0}, 0.4f);
  }
  // Along the box's X at 0.1 m a step; the surface (0.4 m out) reaches the face at x = 10.
  auto go = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      if (c.capsule) body->MovePosition(body->transform().position() + out);
      else body->SetVelocity(out / kStep);
      scene.Steps(1);
    }
  };
  go(60);  // x = 6: deep inside for most of the way
  EXPECT_EQ(scene.log->events, std::vector<std::string>{"trigger enter runner"});
  if (c.teleport) {
    body->Teleport({30, 0, 0}, glm::quat(1, 0, 0, 0));
    body->SetVelocity({0, 0, 0});
    scene.Steps(1);
  } else {
    go(42);  // x = 10.2: still overlapping the face
    EXPECT_EQ(scene.log->events.size(), 1u);
    go(4);  // x = 10.6: clear of it
  }
  EXPECT_EQ(scene.log->events, (std::vector<std::string>{"trigger enter runner", "trigger exit runner"}));
}

INSTANTIATE_TEST_SUITE_P(Trigger, TriggerHeld,
                         ::testing::Values(HeldExit{"BallWalksOut", false, false}, HeldExit{"BallJumpsOut", false, true},
                                           HeldExit{"CapsuleWalksOut", true, false},
                                           HeldExit{"CapsuleJumpsOut", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Trigger, ATurnedBoxDoesNotHoldWhatIsOnlyInsideItsBounds) {
  // Turned 45 degrees, the box's world bounds reach well past its corners.
  BoundsScene scene(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
  Ball("corner", {17, 0, 0}, 0.4f)->SetVelocity({0, 0, 0.5f});
  scene.Steps(30);
  EXPECT_TRUE(scene.log->events.empty());
  Ball("inside", {0, 0, 5}, 0.4f)->SetVelocity({0, 0, 0.5f});
  scene.Steps(30);
  EXPECT_EQ(scene.log->events, std::vector<std::string>{"trigger enter inside"});
}

// Lone colliders rest between steps like static bodies, so a resting body and a zone
// are tested only when the zone is new, moved or re-entered: each must still be seen.
struct ZoneOnRestingBody {
  const char* name;
  std::function<void(engine::GameObject& zone)> arrive;  // puts the zone over the body
};

class TriggerOnRestingBody : public ::testing::TestWithParam<ZoneOnRestingBody> {};

TEST_P(TriggerOnRestingBody, IsEntered) {
  PhysicsScene scene;
  scene.world->SetGravity({0, 0, 0});
  engine::Rigidbody* ball = Ball("ball", {0, 0, 0}, 0.4f);
  engine::GameObject* zone = Box("zone", {0, 0, 20}, {2, 2, 2});
  zone->GetComponent<engine::BoxCollider>()->SetTrigger(true);
  zone->SetLayer(kZoneLayer);
  auto* log = zone->AddComponent<ContactLog>();
  scene.Steps(3);
  ball->Sleep();
  scene.Steps(3);
  ASSERT_TRUE(ball->IsSleeping());
  GetParam().arrive(*zone);
  scene.Steps(2);
  EXPECT_EQ(log->events, std::vector<std::string>{"trigger enter ball"});
  EXPECT_TRUE(ball->IsSleeping());
}

INSTANTIATE_TEST_SUITE_P(
    Trigger, TriggerOnRestingBody,
    ::testing::Values(ZoneOnRestingBody{"Moved", [](engine::GameObject& z) { z.transform().SetPosition({0, 0, 0}); }},
                      ZoneOnRestingBody{"SwitchedOnOverIt",
                                        [](engine::GameObject& z) {
                                          z.SetActive(false);
                                          z.transform().SetPosition({0, 0, 0});
                                          z.SetActive(true);
                                        }},
                      ZoneOnRestingBody{"LayerLetThrough",
                                        [](engine::GameObject& z) {
                                          engine::PhysicsWorld::Current()->IgnoreLayerCollision(kZoneLayer, 0);
                                          z.transform().SetPosition({0, 0, 0});
                                          engine::Engine::Current().Frame(kStep);
                                          engine::PhysicsWorld::Current()->IgnoreLayerCollision(kZoneLayer, 0, false);
                                        }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
