#pragma once
// One replay key of a loose prop.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct cReplayTypeProp {
  glm::quat m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_Position{0.0f};
};
