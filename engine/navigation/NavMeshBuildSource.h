#pragma once
// What a navmesh is built from: the settings of the agents it serves, walkable
// geometry and static obstacles, all in world space.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {

struct NavMeshBuildSettings {
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float agentClimb = 0.4f;
  float agentSlope = 45.0f;  // degrees
  float cellSize = 0.3f;  // horizontal voxel size: finer is slower to build
  float cellHeight = 0.2f;
};

struct NavMeshWalkableMesh {
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;  // three indices each, either winding
};

// A box the agents keep their radius away from (a wall, a dummy row).
struct NavMeshObstacle {
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct NavMeshBuildSources {
  std::vector<NavMeshWalkableMesh> walkable;
  std::vector<NavMeshObstacle> obstacles;
  // A flat rectangle of ground, the usual field.
  void AddGround(const glm::vec3& center, float sizeX, float sizeZ);
};

}  // namespace engine
