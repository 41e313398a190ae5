#pragma once
// A scroll view: a finger dragging over it moves its content inside the viewport
// (its own rectangle when none is set), along the axes it allows. Clamped content
// never leaves the viewport's edges; elastic content may be pulled past them and
// springs back once released; after a drag it glides on with inertia. The position
// reads and writes as 0..1 per axis (0 left or bottom, 1 right or top), and
// `onValueChanged` is raised after the frame's updates whenever it moved. The
// viewport gets a RectMask2D, so rows scrolled past its edges are cut off there.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/PointerEvents.h"

#include <glm/vec2.hpp>

namespace engine {

class ScrollRect : public Component, public IDragHandler {
public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  Event<glm::vec2> onValueChanged;

  glm::vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(const glm::vec2& position);
  float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(0, value); }
  float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(1, value); }
  const glm::vec2& velocity() const { return m_Velocity; }
  void SetVelocity(const glm::vec2& velocity) { m_Velocity = velocity; }
  void StopMovement() { m_Velocity = glm::vec2(0.0f); }
  bool isDragging() const { return m_bDragging; }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void LateUpdate() override;

private:
  RectTransform* view() const { return viewport ? viewport : GetComponent<RectTransform>(); }
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(int axis, float value);
  // How far the content must move to sit back inside the viewport.
  glm::vec2 OutOfBounds(const glm::vec2& extraMove = glm::vec2(0.0f)) const;
  void Rebuild() const;
  void ClipToViewport();
  float UnitsPerPixel() const;

  bool m_bDragging = false;
  glm::vec2 m_Velocity{0.0f};
  glm::vec2 m_PointerStart{0.0f}, m_ContentStart{0.0f};
  glm::vec2 m_DragMoved{0.0f};  // canvas units this frame's drag moved the content
  glm::vec2 m_LastNotified{-1.0f};
  bool m_bNotifiedOnce = false;
  RectTransform* m_ClippedView = nullptr;
};

}  // namespace engine
