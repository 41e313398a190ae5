#pragma once
// One replay key of one box of a breakable wall.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct cReplayTypeWallBox {
  bool bActive = true;
  glm::vec3 vLocalPosition{0.0f};
  glm::quat qRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fScale = 1.0f;
};
