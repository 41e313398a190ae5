#pragma once
// One replay key of the football: its pose, and whether a hand held it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct cReplayTypeBall {
  glm::quat m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_Position{0.0f};
  bool m_Connected = false;
};
