#pragma once
// A toolkit slider with an id, so its page can hand it out and switch it with the
// page's buttons.
#include "engine/Component.h"

namespace engine {
class Slider;
}

class cSlider : public engine::Component {
public:
  enum class eSlider : int { NOT_SET = 0, GRAPHICS_QUALITY = 1, COUNT = 2 };

  void Awake() override;
  void OnEnable() override;

  void SetInteractable(bool bInteractable);
  void SliderValueChanged(float value);

  eSlider m_Slider = eSlider::NOT_SET;
  bool m_bAccessSliderGlobally = false;
  engine::Slider* m_SliderComponent = nullptr;
};
