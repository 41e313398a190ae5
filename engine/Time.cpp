/*
 * Reads and sets frame time through the fields of the current Engine, so it stores nothing itself
 * and each call needs a current engine. While the engine is in a fixed step, deltaTime and time
 * read the fixed step and the fixed clock instead of the frame's. The setters clamp what they are
 * given before writing it.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

float Time::deltaTime() {
  Engine& e = Engine::Current();
  return e.m_bInFixedStep ? e.m_FixedDeltaTime : e.m_DeltaTime;
}
float Time::unscaledDeltaTime() { return Engine::Current().m_UnscaledDeltaTime; }
float Time::time() {
  Engine& e = Engine::Current();
  return static_cast<float>(e.m_bInFixedStep ? e.m_FixedTime : e.m_Time);
}
float Time::unscaledTime() { return static_cast<float>(Engine::Current().m_UnscaledTime); }
double Time::timeAsDouble() { return Engine::Current().m_Time; }
double Time::unscaledTimeAsDouble() { return Engine::Current().m_UnscaledTime; }
float Time::timeScale() { return Engine::Current().m_TimeScale; }
// A negative scale is stored as 0, the same as a full stop.
void Time::SetTimeScale(float scale) { Engine::Current().m_TimeScale = std::max(scale, 0.0f); }
float Time::fixedDeltaTime() { return Engine::Current().m_FixedDeltaTime; }
// The floor keeps the step above zero: both 0 and -1 are stored as 0.0001.
void Time::SetFixedDeltaTime(float step) { Engine::Current().m_FixedDeltaTime = std::max(step, 0.0001f); }
float Time::fixedTime() { return static_cast<float>(Engine::Current().m_FixedTime); }
float Time::maximumDeltaTime() { return Engine::Current().m_MaximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { Engine::Current().m_MaximumDeltaTime = std::max(seconds, 0.0001f); }
int Time::frameCount() { return Engine::Current().m_FrameCount; }
bool Time::inFixedTimeStep() { return Engine::Current().m_bInFixedStep; }

}  // namespace engine
