/*
 * Turns a component on and off, and hands its routines and delayed calls to the current engine,
 * which stores them with this component as owner. Stopping and cancelling find the entries by that
 * owner. The calls that need the engine throw when none is running.
 */
#include "engine/Component.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

Component::Component() = default;
Component::~Component() = default;

std::string Component::ToString() const {
  return (m_GameObject ? m_GameObject->name() : std::string("null")) + " (" + ShortTypeName(typeid(*this)) + ")";
}

void Component::SetEnabled(bool enabled) {
  if (m_bEnabled == enabled) return;
  m_bEnabled = enabled;
  // Before Awake only the flag is stored; the engine reads it once Awake has run.
  if (!m_bAwoken || !m_GameObject->activeInHierarchy() || IsDestroying()) return;
  if (enabled) Engine::Current().EnableComponent(this);
  else Engine::Current().DisableComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) {
  if (handle) Engine::Current().StopRoutineById(handle.id);
}

void Component::StopAllRoutines() { Engine::Current().StopRoutines(this); }

void Component::Invoke(std::string name, std::function<void()> call, float delay) {
  Engine& e = Engine::Current();
  e.m_TimedCalls.push_back({this, std::move(name), std::move(call), e.m_Time + std::max(delay, 0.0f), -1.0f});
}

// In the list a negative rate means a single call, so the clamp also keeps a repeat from becoming
// one.
void Component::InvokeRepeating(std::string name, std::function<void()> call, float delay, float rate) {
  Engine& e = Engine::Current();
  // A rate of 0 would fire without end in one frame: at most once a frame instead.
  e.m_TimedCalls.push_back(
      {this, std::move(name), std::move(call), e.m_Time + std::max(delay, 0.0f), std::max(rate, 0.0f)});
}

void Component::CancelInvoke(const std::string& name) {
  // Marked, not erased: this may run inside a firing call, while the engine goes through the same
  // list by index.
  for (auto& call : Engine::Current().m_TimedCalls)
    if (call.owner == this && call.name == name) call.cancelled = true;
}

void Component::CancelInvoke() {
  for (auto& call : Engine::Current().m_TimedCalls)
    if (call.owner == this) call.cancelled = true;
}

bool Component::IsInvoking(const std::string& name) const {
  for (const auto& call : Engine::Current().m_TimedCalls)
    if (call.owner == this && call.name == name && !call.cancelled) return true;
  return false;
}

}  // namespace engine
