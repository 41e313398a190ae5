#pragma once
// Holder of the process's one native game-service agent. Until a real agent registers,
// the placeholder answers; callers take Agent() afresh at every use.
#include "social/NativeSocialAgent.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class cNativeSocialManager;

namespace engine {
class Object;
namespace detail {
struct LifeToken;
}
}  // namespace engine

class cNativeSocial {
public:
  static NativeSocialAgent& Agent();
  // True unless the placeholder answers.
  static bool AgentSet();
  // Registers the agent and runs the actions waiting for one, in queue order; `owner` is
  // its scene object, after whose destruction the placeholder answers again rather than a
  // dangling agent. A second, different real agent throws "More than 1 attempt to
  // register an agent for native social network operations" and the first stays.
  static void setAgent(NativeSocialAgent& agent, const engine::Object* owner = nullptr);
  // A manager that is no NativeSocialAgent is a programming error (std::bad_cast).
  static void setAgent(cNativeSocialManager& manager);
  // Runs the action now when a real agent answers, else once at its registration.
  static void DoAfterAgentIsSet(std::function<void()> action);
  // Back to the placeholder with an empty waiting list: for tests that register an agent
  // of their own, so that a later game's agent does not meet a leftover one.
  static void ResetForTests();

private:
  static NativeSocialAgent* g_Agent;
  static std::shared_ptr<engine::detail::LifeToken> g_AgentLife;
  // Dropped for good at the first registration.
  static std::optional<std::vector<std::function<void()>>> g_WaitingList;
};
