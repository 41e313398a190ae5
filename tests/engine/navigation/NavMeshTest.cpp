/*
 * Builds a small walled field and checks path finding on it and the agents that walk it.
 * FieldScene bakes the mesh in its constructor; paths are then asked of the mesh directly or
 * through an agent. Results are judged by geometry: how far a point is from the wall's footprint
 * and how close it lies to the mesh. GameObject::Create is not handed an engine, so the agent
 * tests make the scene first and their objects after it.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// A 40 x 20 field with a wall 2 deep across it from x -20 to 12, leaving a gap on
// the +x side; a separate 4 x 4 island beyond the field's edge, out of reach.
struct FieldScene {
  engine::Engine engine;
  engine::NavMesh* mesh = engine.AddModule(std::make_unique<engine::NavMesh>());
  engine::NavMeshObstacle wall{{-4, 1, 0}, {32, 2, 2}, {1, 0, 0, 0}};
  FieldScene() {
    engine::NavMeshBuildSources sources;
    sources.AddGround({0, 0, 0}, 40, 20);
    // Covers z 18 to 22 while the field ends at z 10. The 8 units between have no ground, so a
    // path towards the island can only be partial.
    sources.AddGround({0, 0, 20}, 4, 4);
    sources.obstacles.push_back(wall);
    EXPECT_TRUE(mesh->Build(sources));
  }
  // Ground distance from the wall's footprint; 0 inside it.
  float DistanceToWall(const glm::vec3& p) const {
    // How far p lies beyond the box's half size on each axis, or 0 within it. For (0, 0, -4), dx =
    // max(4 - 16, 0) = 0 and dz = max(4 - 1, 0) = 3, so the distance is 3. The wall's rotation is
    // not looked at, so this holds only while the wall is unturned.
    const float dx = std::max(std::abs(p.x - wall.center.x) - wall.size.x * 0.5f, 0.0f);
    const float dz = std::max(std::abs(p.z - wall.center.z) - wall.size.z * 0.5f, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
  }
  bool OnMesh(const glm::vec3& p) const {
    glm::vec3 onMesh;
    // The search reaches 0.3 out, but the point it finds must be within 0.05 of p. The order
    // matters: onMesh is read only once the search has succeeded.
    return mesh->SamplePosition(p, onMesh, 0.3f) && glm::distance(onMesh, p) < 0.05f;
  }
};

TEST(NavMesh, APathAroundAnObstacleTurnsAtItsCorners) {
  FieldScene scene;
  engine::NavMeshPath path;
  ASSERT_TRUE(scene.mesh->CalculatePath({-10, 0, -6}, {-10, 0, 6}, path));
  EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
  ASSERT_GT(path.corners.size(), 2u);
  EXPECT_NEAR(path.corners.front().x, -10.0f, 0.01f);
  EXPECT_NEAR(path.corners.back().z, 6.0f, 0.01f);
  // Through the gap, never through the wall, and every stretch lies on the mesh.
  bool throughGap = false;
  // Eleven points on each stretch, both ends included; checking the corners alone would miss a
  // stretch that cuts through the wall.
  for (size_t i = 0; i + 1 < path.corners.size(); ++i)
    for (int s = 0; s <= 10; ++s) {
      const glm::vec3 p = glm::mix(path.corners[i], path.corners[i + 1], static_cast<float>(s) / 10.0f);
      EXPECT_GT(scene.DistanceToWall(p), 0.0f) << p.x << " " << p.z;
      EXPECT_TRUE(scene.OnMesh(p)) << p.x << " " << p.z;
      // The wall ends at x 12. The band about z 0 is 1 deep because the samples come in tenths of
      // a stretch and need not fall on z 0 itself.
      throughGap |= std::abs(p.z) < 0.5f && p.x > 12.0f;
    }
  EXPECT_TRUE(throughGap);
}

// One target, with the result and status expected for a path from (0, 0, -6). The name becomes
// part of the test's name, so it must be unique and hold no spaces or punctuation.
struct StatusCase {
  const char* name;
  glm::vec3 target;
  bool found;
  engine::NavMeshPathStatus status;
};

// Bears the same name as the engine's enum, so in this namespace the enum needs its engine::
// prefix.
class NavMeshPathStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(NavMeshPathStatus, TellsWhetherTheTargetIsReached) {
  const StatusCase& c = GetParam();
  FieldScene scene;
  engine::NavMeshPath path;
  // A partial path counts as found and has corners, so only the status tells that the target
  // itself was not reached.
  EXPECT_EQ(scene.mesh->CalculatePath({0, 0, -6}, c.target, path), c.found);
  EXPECT_EQ(path.status, c.status);
  EXPECT_EQ(path.corners.empty(), !c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, NavMeshPathStatus,
    ::testing::Values(StatusCase{"Reachable", {5, 0, 8}, true, engine::NavMeshPathStatus::PathComplete},
                      StatusCase{"OnTheIsland", {0, 0, 20}, true, engine::NavMeshPathStatus::PathPartial},
                      StatusCase{"FarOffTheMesh", {0, 0, 60}, false, engine::NavMeshPathStatus::PathInvalid},
                      StatusCase{"HighAboveIt", {0, 30, 0}, false, engine::NavMeshPathStatus::PathInvalid}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return info.param.name; });

TEST(NavMesh, ANavMeshWithoutGroundIsNotBuilt) {
  engine::Engine engine;
  auto* mesh = engine.AddModule(std::make_unique<engine::NavMesh>());
  EXPECT_FALSE(mesh->Build({}));
  engine::NavMeshPath path;
  EXPECT_FALSE(mesh->CalculatePath({0, 0, 0}, {1, 0, 1}, path));
  EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathInvalid);
}

TEST(NavMeshAgent, FollowingItsPathNeverLeavesTheMesh) {
  FieldScene scene;
  engine::GameObject* defender = engine::GameObject::Create("defender");
  defender->transform().SetPosition({-10, 0, -6});
  auto* agent = defender->AddComponent<engine::NavMeshAgent>();
  agent->SetSpeed(6.0f);
  agent->SetStoppingDistance(0.3f);
  const glm::vec3 target(-10, 0, 6);
  engine::NavMeshPath path;
  int frames = 0;
  // The way round through the gap is about 50 units, some 8 s at speed 6. 600 frames are 20 s, so
  // only an agent that gets stuck uses them up.
  for (; frames < 600; ++frames) {
    // As the defenders do: a new path every frame, a step towards corner 1.
    ASSERT_TRUE(agent->CalculatePath(target, path));
    ASSERT_GE(path.corners.size(), 2u);
    const glm::vec3 here = defender->transform().position();
    // Two corners mean a straight run to the target. While there are more, corner 1 is only a
    // turn, and being near it is not arrival.
    if (path.corners.size() == 2 && glm::distance(here, path.corners[1]) < agent->stoppingDistance()) break;
    const glm::vec3 towards = glm::normalize(path.corners[1] - here);
    agent->Move(towards * agent->speed() * kFrame);
    const glm::vec3 now = defender->transform().position();
    ASSERT_TRUE(scene.OnMesh(now)) << now.x << " " << now.z << " at frame " << frames;
    // The agent's radius (0.4) less the outline's simplification keeps it off the wall.
    ASSERT_GT(scene.DistanceToWall(now), 0.2f) << now.x << " " << now.z;
    scene.engine.Frame(kFrame);
  }
  EXPECT_LT(frames, 600);
  EXPECT_LT(glm::distance(defender->transform().position(), target), 0.5f);
}

TEST(NavMeshAgent, AMoveIntoAWallSlidesAlongIt) {
  FieldScene scene;
  engine::GameObject* defender = engine::GameObject::Create("defender");
  defender->transform().SetPosition({0, 0, -4});
  auto* agent = defender->AddComponent<engine::NavMeshAgent>();
  // The moves add up to 6 in x and 9 in z. From z -4 the wall's face at z -1 stops the z part, but
  // x keeps its share, so the agent ends past x 5 instead of sticking where it first touched.
  for (int i = 0; i < 30; ++i) agent->Move({0.2f, 0, 0.3f});
  const glm::vec3 p = defender->transform().position();
  EXPECT_GT(scene.DistanceToWall(p), 0.2f);
  EXPECT_GT(p.x, 5.0f);
  EXPECT_TRUE(scene.OnMesh(p));
}

TEST(NavMeshAgent, SwitchedBackOnItSnapsOntoTheMeshWherePhysicsLeftIt) {
  FieldScene scene;
  engine::GameObject* defender = engine::GameObject::Create("defender");
  defender->transform().SetPosition({0, 0, -6});
  auto* agent = defender->AddComponent<engine::NavMeshAgent>();
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  // Thrown by a tackle: in the air and half into the wall's margin.
  defender->transform().SetPosition({3, 0.8f, -1.2f});
  // The transform was changed while the agent was off, so switching on has to start from there: y
  // drops from 0.8 to the ground and z backs out of the margin, while x stays near 3.
  agent->SetEnabled(true);
  ASSERT_TRUE(agent->isOnNavMesh());
  const glm::vec3 p = defender->transform().position();
  EXPECT_NEAR(p.y, 0.0f, 0.25f);
  EXPECT_NEAR(p.x, 3.0f, 0.05f);
  EXPECT_LT(p.z, -1.0f - 0.3f);
  EXPECT_TRUE(scene.OnMesh(p));
}

TEST(NavMeshAgent, MovedByHandItCarriesOnFromTheNewPlace) {
  FieldScene scene;
  engine::GameObject* defender = engine::GameObject::Create("defender");
  defender->transform().SetPosition({0, 0, -6});
  auto* agent = defender->AddComponent<engine::NavMeshAgent>();
  // Set on the transform, past the wall, without a word to the agent. Move has to start from here,
  // giving x -15 + 1 = -14; from the old place it would be about 1.
  defender->transform().SetPosition({-15, 0, 7});
  agent->Move({1, 0, 0});
  EXPECT_NEAR(defender->transform().position().x, -14.0f, 0.05f);
  EXPECT_NEAR(defender->transform().position().z, 7.0f, 0.05f);
}

}  // namespace
