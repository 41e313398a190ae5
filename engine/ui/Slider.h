#pragma once
// A toolkit slider: a value between a minimum and a maximum, set by pressing or
// dragging along the slide area (the handle's parent, else the fill's parent, else
// the slider's own rectangle). The fill stretches from the start to the value and the
// handle sits at it. Pressing and dragging work only while it is interactable.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  bool interactable = true;
  Direction direction = Direction::LeftToRight;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  // Raised with the new value whenever the value changes through SetValue or input.
  Event<float> onValueChanged;

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  float minValue() const { return m_fMin; }
  float maxValue() const { return m_fMax; }
  void SetRange(float min, float max);
  bool wholeNumbers() const { return m_bWholeNumbers; }
  void SetWholeNumbers(bool whole);
  float value() const { return m_fValue; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // The value as 0..1 of the range.
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  bool useDragThreshold() const override { return false; }
  void Awake() override { UpdateVisuals(); }

private:
  void Set(float value, bool notify);
  float Clamped(float value) const;
  void UpdateVisuals();
  void SetFromPointer(const glm::vec2& screenPixels);
  int axis() const;
  bool reversed() const;

  float m_fMin = 0.0f, m_fMax = 1.0f, m_fValue = 0.0f;
  bool m_bWholeNumbers = false;
};

}  // namespace engine
