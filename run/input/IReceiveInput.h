#pragma once
// The one receiver of taps and swipes from the touch input (positions in pixels).
#include <glm/vec2.hpp>

class IReceiveInput {
public:
  virtual ~IReceiveInput() = default;
  virtual float GetMinimumSwipeLength() = 0;
  virtual void ProcessTapDown(glm::vec2 position) = 0;
  virtual void ProcessTapUp(glm::vec2 start, glm::vec2 end) = 0;
  virtual void ProcessSwipe(glm::vec2 start, glm::vec2 end) = 0;
};
