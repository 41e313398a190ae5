#pragma once
// The line drawn between two joined pickups of a group.
#include "engine/Component.h"

#include <glm/glm.hpp>

class cGroupConnector : public engine::Component {
public:
  // World positions of the two ends.
  void Connect(const glm::vec3& from, const glm::vec3& to);
  // Its group was collected: the line goes.
  void Collected(bool bNoEffect);
};
