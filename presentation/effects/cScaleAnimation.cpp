/*
 * PlayScaleAnimation fills a timer that Update runs down and turns into a curve position; at rest
 * the curve's end still sets the scale each frame.
 */
#include "presentation/effects/cScaleAnimation.h"

#include "engine/Time.h"

#include <algorithm>

engine::Transform& cScaleAnimation::target() const { return m_ScaleObject ? *m_ScaleObject : transform(); }

void cScaleAnimation::OnAwake() { m_OriginalScale = target().localScale().x; }

void cScaleAnimation::OnEnable() {
  target().SetLocalScale(glm::vec3(m_OriginalScale));
  m_fTimer = 0.0f;
}

void cScaleAnimation::Update() {
  m_fTimer = std::max(0.0f, m_fTimer - engine::Time::unscaledDeltaTime());
  // Progress goes from 0 to 1 as the timer empties, and a zero duration counts as finished.
  const float p = m_fDuration > 0.0f ? 1.0f - m_fTimer / m_fDuration : 1.0f;
  const float curve = m_Curve.Evaluate(p);
  // With scales 1.0 and 1.2, a curve value of 0.5 gives 1.1.
  target().SetLocalScale(glm::vec3(m_OriginalScale + (m_TopScale - m_OriginalScale) * curve));
}
