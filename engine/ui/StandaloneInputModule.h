#pragma once
// The event system's input module: turns touches into pointer events for it. A
// finger that goes down and comes up on the same button clicks it; the button is
// the one owning the topmost drawn graphic under the finger, so whatever is drawn
// over a button (a popup's panel) takes the touch instead.
#include "engine/Component.h"
#include "engine/Object.h"

#include <glm/vec2.hpp>

#include <map>

namespace engine {

class Button;

class StandaloneInputModule : public Component {
public:
  // Process input even when the app is not focused.
  bool forceModuleActive = false;

  void Update() override;
  void OnDisable() override { m_Pressed.clear(); }

  // The button under a point of the screen target (pixels from the bottom left):
  // null when the topmost graphic there belongs to no button, or nothing is drawn there.
  static Button* ButtonAt(const glm::vec2& screenPixels);
  // Touches come in the input's pixels (the window's); canvases lay out on the screen
  // target, which can be larger (high-density displays) or fixed by the quality level.
  static glm::vec2 ToScreenTarget(const glm::vec2& inputPixels);

private:
  std::map<int, Handle<Button>> m_Pressed;  // finger id -> the button it went down on
};

}  // namespace engine
