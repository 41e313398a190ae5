/*
 * Keeps the enabled event systems in a list, without owning them, the latest enabled last: with A
 * then B enabled B is current, and disabling B brings back A.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<EventSystem*>& Enabled() {
  static std::vector<EventSystem*> systems;
  return systems;
}

}  // namespace

EventSystem* EventSystem::current() { return Enabled().empty() ? nullptr : Enabled().back(); }

void EventSystem::OnEnable() {
  std::erase(Enabled(), this);
  Enabled().push_back(this);
}

void EventSystem::OnDisable() { std::erase(Enabled(), this); }

EventSystem::~EventSystem() { std::erase(Enabled(), this); }

}  // namespace engine
