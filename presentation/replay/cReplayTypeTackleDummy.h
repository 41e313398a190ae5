#pragma once
// One replay key of a tackle-dummy row: the recorded dummy's pose.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct cReplayTypeTackleDummy {
  glm::vec3 vLocalPosition{0.0f};
  glm::quat qRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
