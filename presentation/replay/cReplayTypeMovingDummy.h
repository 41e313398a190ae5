#pragma once
// One replay key of a moving dummy: its body's world position.
#include <glm/glm.hpp>

struct cReplayTypeMovingDummy {
  glm::vec3 vPosition{0.0f};
};
