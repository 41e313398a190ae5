/*
 * Keeps a value inside its range and shows it by moving the anchors of the fill and handle.
 * Pointer input becomes a fraction of the slide area, then a value, and goes through the same Set
 * as calls from code, which clamps, redraws and notifies in that order.
 */
#include "engine/ui/Slider.h"

#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetRange(float min, float max) {
  m_fMin = min;
  m_fMax = max;
  Set(m_fValue, true);
}

void Slider::SetWholeNumbers(bool whole) {
  m_bWholeNumbers = whole;
  Set(m_fValue, true);
}

float Slider::Clamped(float value) const {
  // Sorting the bounds lets a range with its minimum above its maximum work, as std::clamp
  // requires ordered limits.
  value = std::clamp(value, std::min(m_fMin, m_fMax), std::max(m_fMin, m_fMax));
  return m_bWholeNumbers ? std::round(value) : value;
}

float Slider::normalizedValue() const {
  if (m_fMax == m_fMin) return 0.0f;
  return std::clamp((m_fValue - m_fMin) / (m_fMax - m_fMin), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(m_fMin + (m_fMax - m_fMin) * std::clamp(normalized, 0.0f, 1.0f)); }

void Slider::Set(float value, bool notify) {
  const float clamped = Clamped(value);
  if (clamped == m_fValue) {
    // An unchanged value can still need redrawing: 0.5 fills half of 0..1 but a quarter of 0..2.
    // No event is raised.
    UpdateVisuals();
    return;
  }
  m_fValue = clamped;
  UpdateVisuals();
  if (notify) onValueChanged(m_fValue);
}

int Slider::axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

bool Slider::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (fillRect) {
    // A reversed fill grows from the far end, so 0.3 spans anchors 0.7 to 1.
    fillRect->anchorMin[a] = reversed() ? 1.0f - n : 0.0f;
    fillRect->anchorMax[a] = reversed() ? 1.0f : n;
  }
  if (handleRect) handleRect->anchorMin[a] = handleRect->anchorMax[a] = reversed() ? 1.0f - n : n;
}

void Slider::SetFromPointer(const glm::vec2& screenPixels) {
  RectTransform* area = nullptr;
  for (RectTransform* part : {handleRect, fillRect})
    if (!area && part && part->transform().parent())
      area = part->transform().parent()->gameObject().GetComponent<RectTransform>();
  if (!area) area = GetComponent<RectTransform>();
  Canvas* canvas = GetComponentInParent<Canvas>();
  if (!area || !canvas) return;
  const UIRect rect = area->canvasRect();
  const int a = axis();
  if (rect.size[a] <= 0.0f) return;
  // Pixel 300 at scale 2 is 150 canvas units; in an area starting at 100 and 200 long that gives
  // 0.25, or 0.75 when reversed.
  const float at = (screenPixels[a] / canvas->scaleFactor() - rect.min[a]) / rect.size[a];
  SetNormalizedValue(reversed() ? 1.0f - at : at);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace engine
