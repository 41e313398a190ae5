#pragma once
// A path over the navmesh: the corners from the start (corner 0) to the end.
#include <glm/glm.hpp>

#include <vector>

namespace engine {

enum class NavMeshPathStatus {
  PathComplete,  // reaches the target
  PathPartial,  // ends at the reachable point nearest the target
  PathInvalid,  // no path: start or target off the mesh
};

struct NavMeshPath {
  std::vector<glm::vec3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
  void ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
  }
};

}  // namespace engine
