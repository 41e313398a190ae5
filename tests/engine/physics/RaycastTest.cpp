/*
 * Casts rays along a row of boxes and checks which collider answers, depending on the layer mask,
 * the trigger setting and the ray's length. The scene registers its layer names as it is built,
 * and the parameterised test turns the names of each case into mask bits. Further tests cover the
 * body a hit reports and the table of layer names.
 */
#include "support/PhysicsTestSupport.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

namespace {

using namespace physics_test;

constexpr int kFloorLayer = 8;
constexpr int kObstacleLayer = 11;

// Along +Z from the origin: a trigger at 3 (tagged "Jumpable", obstacle layer),
// a solid box at 6 (obstacle layer), a floor slab at 9 (floor layer).
struct RayScene : PhysicsScene {
  RayScene() {
    engine::LayerMask::SetLayerName(kFloorLayer, "Floor");
    engine::LayerMask::SetLayerName(kObstacleLayer, "Obstacle");
    engine::GameObject* hurdle = Box("hurdle", {0, 0, 3}, {2, 2, 1});
    hurdle->SetLayer(kObstacleLayer);
    hurdle->SetTag("Jumpable");
    hurdle->GetComponent<engine::BoxCollider>()->SetTrigger(true);
    engine::GameObject* crate = Box("crate", {0, 0, 6}, {2, 2, 1});
    crate->SetLayer(kObstacleLayer);
    crate->SetTag("Dummies");
    engine::GameObject* floor = Box("floor", {0, 0, 9}, {2, 2, 1});
    floor->SetLayer(kFloorLayer);
  }
};

struct RayCase {
  const char* name;
  std::vector<std::string> layers;
  engine::QueryTriggerInteraction triggers;
  const char* expectedObject;  // null: no hit
  const char* expectedTag;
  float expectedDistance;
};

class RaycastMask : public ::testing::TestWithParam<RayCase> {};

TEST_P(RaycastMask, HitsTheNearestColliderItMaySee) {
  const RayCase& c = GetParam();
  RayScene scene;
  uint32_t mask = 0;
  // The scene has to exist by now, since it registers "Floor" and "Obstacle". An unknown name
  // gives -1, which is no valid shift.
  for (const std::string& layer : c.layers) mask |= 1u << engine::LayerMask::NameToLayer(layer);
  engine::RaycastHit hit;
  // The direction has length 2 on purpose: distances must still come back in world units, 2.5 for
  // the hurdle and not 1.25.
  const bool found = engine::Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, 20.0f, mask, c.triggers);
  if (!c.expectedObject) {
    EXPECT_FALSE(found);
    EXPECT_EQ(hit.collider, nullptr);
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.gameObject()->name(), c.expectedObject);
  EXPECT_EQ(hit.tag(), c.expectedTag);
  EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f);
  EXPECT_NEAR(hit.point.z, c.expectedDistance, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

using QTI = engine::QueryTriggerInteraction;
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastMask,
    ::testing::Values(RayCase{"TriggersIncluded", {"Obstacle"}, QTI::Collide, "hurdle", "Jumpable", 2.5f},
                      RayCase{"TriggersExcluded", {"Obstacle"}, QTI::Ignore, "crate", "Dummies", 5.5f},
                      RayCase{"WorldSettingSeesTriggers", {"Obstacle"}, QTI::UseGlobal, "hurdle", "Jumpable", 2.5f},
                      RayCase{"OnlyTheFloorLayer", {"Floor"}, QTI::Collide, "floor", "Untagged", 8.5f},
                      RayCase{"TwoLayers", {"Floor", "Obstacle"}, QTI::Ignore, "crate", "Dummies", 5.5f},
                      RayCase{"NoLayer", {"Default"}, QTI::Collide, nullptr, "", 0.0f}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return info.param.name; });

TEST(Raycast, StopsAtItsLength) {
  RayScene scene;
  // The hurdle's face is at 2.5, so 2.4 falls short and 2.6 reaches it.
  EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 2.4f, engine::LayerMask::kEverything, QTI::Collide));
  EXPECT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 2.6f, engine::LayerMask::kEverything, QTI::Collide));
}

TEST(Raycast, WorldSettingCanHideTriggers) {
  RayScene scene;
  engine::Physics::SetQueriesHitTriggers(false);
  engine::RaycastHit hit;
  // No trigger argument is passed, so the world setting decides: the hurdle at 2.5 is skipped and
  // the crate behind it is hit.
  ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f, engine::LayerMask::kEverything));
  EXPECT_EQ(hit.gameObject()->name(), "crate");
}

TEST(Raycast, ReportsTheBodyOfAHitCollider) {
  PhysicsScene scene;
  engine::Rigidbody* ball = Ball("ball", {0, 5, 0}, 0.5f);
  ball->SetKinematic(true);
  engine::RaycastHit hit;
  // The test takes no step before this ray, so a collider just created must already be found. The
  // ball's underside is at 5 - 0.5 = 4.5.
  ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
  EXPECT_EQ(hit.rigidbody, ball);
  EXPECT_EQ(hit.gameObject(), &ball->gameObject());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST(Raycast, NamedLayers) {
  EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(engine::LayerMask::NameToLayer("No Such Layer"), -1);
  // Layer 0 keeps its built-in name; the attempt to rename it has no effect.
  engine::LayerMask::SetLayerName(0, "Renamed");
  EXPECT_EQ(engine::LayerMask::LayerToName(0), "Default");
  engine::LayerMask::SetLayerName(20, "Ragdoll");
  EXPECT_EQ(engine::LayerMask::GetMask({"Default", "Ragdoll"}).value, (1u << 0) | (1u << 20));
}

}  // namespace
