#include "PhysicsTestSupport.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"

#include <gtest/gtest.h>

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

}  // namespace
