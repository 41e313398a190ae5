#include "ui/widgets/cSwitchToggle.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"

#include <algorithm>

void cSwitchToggle::OnAwake() {
  if (m_NobTransform) m_fNobOffset = m_NobTransform->anchoredPosition.x;
  m_bAwoken = true;
  if (enabled()) SetStateInstantly(m_bState);
}

void cSwitchToggle::OnEnable() {
  // A slide cut short by the page going, or a state set while it was away, must not
  // show when the page comes back: the switch shows its state at once. Not before the
  // page's wake-up, which takes the knob's authored x as the offset.
  if (!m_bAwoken) return;
  m_fAnimationTimer = 0.0f;
  SetStateInstantly(m_bState);
}

void cSwitchToggle::ShowLabel() {
  if (m_LabelText) m_LabelText->SetText(m_bState ? m_ToggledOnLabel : m_ToggledOffLabel);
}

void cSwitchToggle::SetKnobX(float x) {
  if (m_NobTransform) m_NobTransform->anchoredPosition.x = x;
}

void cSwitchToggle::SetStateInstantly(bool enabled) {
  m_bState = enabled;
  ShowLabel();
  SetKnobX(enabled ? m_fNobOffset : -m_fNobOffset);
}

void cSwitchToggle::SetState(bool enabled) {
  if (m_bState == enabled) return;
  m_bState = enabled;
  ShowLabel();
  m_fAnimationTimer = m_fAnimationDuration;
  m_fFromOffset = m_NobTransform ? m_NobTransform->anchoredPosition.x : 0.0f;
  m_fToOffset = enabled ? m_fNobOffset : -m_fNobOffset;
}

void cSwitchToggle::SetDescription(const std::string& onLable, const std::string& offLable) {
  m_ToggledOnLabel = onLable;
  m_ToggledOffLabel = offLable;
}

void cSwitchToggle::AutoSetup() {
  m_LabelText = GetComponent<engine::Text>();
  if (engine::Transform* bar = transform().Find("Switch_Sprite")) {
    m_BarTransform = bar->gameObject().GetComponent<engine::RectTransform>();
    if (bar->childCount() > 0) m_NobTransform = bar->GetChild(0)->gameObject().GetComponent<engine::RectTransform>();
  }
}

void cSwitchToggle::Update() {
  if (m_fAnimationTimer <= 0.0f) return;
  m_fAnimationTimer = std::max(0.0f, m_fAnimationTimer - engine::Time::deltaTime());
  m_fDynamicOffset = engine::Mathf::Lerp(m_fFromOffset, m_fToOffset,
                                         m_AnimationCurve.Evaluate(1.0f - m_fAnimationTimer / m_fAnimationDuration));
  SetKnobX(m_fDynamicOffset);
}
