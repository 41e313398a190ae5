#pragma once
// Pointer down, up and click of its object as events, for controls that act while
// held (arrows that repeat while pressed) rather than on a click.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
  Event<const PointerEventData&> onPointerDown, onPointerUp, onPointerClick;

  void OnPointerDown(const PointerEventData& data) override { onPointerDown(data); }
  void OnPointerUp(const PointerEventData& data) override { onPointerUp(data); }
  void OnPointerClick(const PointerEventData& data) override { onPointerClick(data); }
};

}  // namespace engine
