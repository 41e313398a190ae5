#pragma once
// The event system's input module: turns touches into pointer events for it. Each
// finger hits the topmost drawn graphic that is a raycast target; the down, up,
// click and drag events go to the nearest handler above it (see PointerEvents.h).
// A finger that goes down and comes up on the same button clicks it, so whatever
// is drawn over a button (a popup's panel) takes the touch instead. A drag that
// starts on a button inside a scroll view scrolls it and the button does not click.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"

#include <glm/vec2.hpp>

#include <map>

namespace engine {

class Button;
class Graphic;

class StandaloneInputModule : public Component {
public:
  // Screen target pixels a finger moves before a drag with a threshold starts.
  static constexpr float kDragThreshold = 10.0f;

  // Process input even when the app is not focused.
  bool forceModuleActive = false;

  void Update() override;
  void OnDisable() override;

  // The topmost drawn raycast-target graphic under a point of the screen target
  // (pixels from the bottom left); null when nothing takes touches there.
  static Graphic* RaycastTop(const glm::vec2& screenPixels);
  // The button owning that graphic: null when it belongs to no button.
  static Button* ButtonAt(const glm::vec2& screenPixels);
  // Touches come in the input's pixels (the window's); canvases lay out on the screen
  // target, which can be larger (high-density displays) or fixed by the quality level.
  static glm::vec2 ToScreenTarget(const glm::vec2& inputPixels);

private:
  struct Press {
    PointerEventData data;
    Handle<Component> down, click, drag;  // the handlers the finger went down on
    bool dragging = false;
  };
  void Began(int finger, const glm::vec2& at);
  void Moved(Press& press, const glm::vec2& at);
  void Ended(int finger, const glm::vec2& at, bool canceled);

  std::map<int, Press> m_Pressed;  // finger id -> its press
};

}  // namespace engine
