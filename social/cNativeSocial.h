#pragma once
// Holder of the process's one native game-service agent. Until a real agent registers,
// the placeholder answers; callers take Agent() afresh at every use.
#include "social/NativeSocialAgent.h"

#include <memory>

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
  // Registers the agent; `owner` is its scene object, after whose destruction the
  // placeholder answers again rather than a dangling agent. A second, different real
  // agent throws "More than 1 attempt to register an agent for native social network operations".
  static void setAgent(NativeSocialAgent& agent, const engine::Object* owner = nullptr);

private:
  static NativeSocialAgent* g_Agent;
  static std::shared_ptr<engine::detail::LifeToken> g_AgentLife;
};
