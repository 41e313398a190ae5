#pragma once
// A constant spin: local Euler angles grow by the set degrees a second.
#include "engine/Component.h"

#include <glm/vec3.hpp>

class cRotateLocally : public engine::Component {
public:
  glm::vec3 m_EulerAnglePerSecond{0.0f};

  void Update() override;
};
