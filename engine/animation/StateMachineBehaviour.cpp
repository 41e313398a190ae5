/*
 * Compares state names by their hash and keeps one table, shared by the whole program, from hook
 * names to the factories that make them.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include "engine/animation/AnimatorController.h"

#include <map>

namespace engine {

bool AnimatorStateInfo::IsName(const std::string& name) const {
  return shortNameHash == AnimatorController::StringToHash(name);
}

namespace {
std::map<std::string, StateMachineBehaviour::Factory>& Factories() {
  // Built at the first call, so a type may be registered from another file's static initialiser.
  static std::map<std::string, StateMachineBehaviour::Factory> factories;
  return factories;
}
}  // namespace

void StateMachineBehaviour::RegisterType(const std::string& name, Factory factory) {
  Factories()[name] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& name) {
  auto it = Factories().find(name);
  return it == Factories().end() ? nullptr : it->second();
}

}  // namespace engine
