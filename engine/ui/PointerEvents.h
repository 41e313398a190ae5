#pragma once
// Pointer events of the interface toolkit. The input module raycasts each finger
// against what is drawn and sends these to the nearest enabled component up the
// hierarchy from the topmost graphic under the finger that takes the event.
#include "engine/Component.h"
#include "engine/GameObject.h"

#include <glm/vec2.hpp>

namespace engine {

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0.0f};       // screen target pixels from the bottom left
  glm::vec2 pressPosition{0.0f};  // where the finger went down
  glm::vec2 delta{0.0f};          // since the finger's previous sample
  GameObject* pointerEnter = nullptr;  // the object of the graphic hit (may be null)
};

class IPointerDownHandler {
public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Sent to the object that took the down when its finger lifts (even elsewhere).
class IPointerUpHandler {
public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Down and up on the same handler, without a drag in between.
class IPointerClickHandler {
public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& /*data*/) {}
  virtual void OnDrag(const PointerEventData& data) = 0;
  virtual void OnEndDrag(const PointerEventData& /*data*/) {}
  // False: the drag starts with the first move (sliders); true: only once the finger
  // has moved the drag threshold, so a tap on a button in a scroll view still clicks.
  virtual bool useDragThreshold() const { return true; }
};

// The nearest enabled component from `object` up to the root that handles T.
template <class T>
T* FindEventHandler(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* handler = dynamic_cast<T*>(c.get()); handler && c->isActiveAndEnabled() && !c->IsDestroying())
        return handler;
  return nullptr;
}

}  // namespace engine
