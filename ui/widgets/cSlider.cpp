/*
 * Ties a toolkit slider to an id. Waking finds the slider and subscribes to its changes; on each
 * enable, the graphics quality slider takes its position from the quality manager's current level.
 */
#include "ui/widgets/cSlider.h"

#include "core/Main.h"
#include "engine/ui/Slider.h"
#include "presentation/quality/cQualityManager.h"

void cSlider::Awake() {
  if (!m_SliderComponent) m_SliderComponent = GetComponent<engine::Slider>();
  if (m_SliderComponent) m_SliderComponent->onValueChanged.Add([this](float value) { SliderValueChanged(value); });
}

void cSlider::OnEnable() {
  if (m_Slider == eSlider::GRAPHICS_QUALITY && m_SliderComponent && Main::QualityManager)
    m_SliderComponent->SetValue(static_cast<float>(Main::QualityManager->GetQualityLevel()));
}

void cSlider::SetInteractable(bool bInteractable) {
  // Looked up here as well, so a page can call this before Awake has run.
  if (!m_SliderComponent) m_SliderComponent = GetComponent<engine::Slider>();
  if (m_SliderComponent) m_SliderComponent->interactable = bInteractable;
}

// The settings page reads the value itself.
void cSlider::SliderValueChanged(float) {}
