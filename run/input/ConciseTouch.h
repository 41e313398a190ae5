#pragma once
// One touch sample as the input agent reports it.
#include "engine/input/Input.h"

#include <glm/vec2.hpp>

struct ConciseTouch {
  int fingerId = 0;
  float deltaTime = 0.0f;        // seconds since the finger's previous sample
  glm::vec2 position{0.0f};      // pixels from the bottom-left corner
  engine::TouchPhase phase = engine::TouchPhase::Began;
};
