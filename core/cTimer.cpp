/*
 * Counts time down and wraps it by adding the duration back.
 */
#include "core/cTimer.h"

#include "engine/Mathf.h"
#include "engine/Time.h"

void cTimer::SetDuration(float duration) {
  m_fDuration = duration;
  m_fTimer = duration;
  m_iIterationCount = 0;
}

void cTimer::ResetTimer() {
  m_fTimer = m_fDuration;
  m_iIterationCount = 0;
}

void cTimer::AddDuration(float seconds) {
  m_fDuration += seconds;
  m_fTimer += seconds;
}

bool cTimer::Update() { return Update(engine::Time::deltaTime()); }

bool cTimer::Update(float deltaTime) {
  m_fTimer -= deltaTime;
  if (m_fTimer < 0.0f) {
    // With duration 1, 0.25 left and a 0.5 step, the timer goes to -0.25 and then 0.75. One call
    // adds one duration and counts one iteration, however long the step.
    m_fTimer += m_fDuration;
    ++m_iIterationCount;
    return true;
  }
  return false;
}

float cTimer::GetPercentage() const {
  // Avoids dividing by zero; a zero duration reads as complete.
  if (m_fDuration == 0.0f) return 1.0f;
  return 1.0f - engine::Mathf::Clamp01(m_fTimer / m_fDuration);
}
