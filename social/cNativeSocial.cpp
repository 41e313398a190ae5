/*
 * Keeps one current agent and decides at each request whether it or the placeholder answers.
 */
#include "social/cNativeSocial.h"

#include "core/save/cSaveDataComponent_Achievements.h"
#include "engine/Object.h"
#include "social/NoNativeSocialAgent.h"

#include <stdexcept>

namespace {
NoNativeSocialAgent g_Placeholder;

// The achievements record sends its progress to whichever agent answers at the time.
[[maybe_unused]] const int g_SubmitHook = Zelmont::SaveData::cSaveDataComponent_Achievements::OnSubmitAchievements.Add(
    [](const std::map<std::string, double>& progress) { cNativeSocial::Agent().SubmitAchievements(progress, true); });
}  // namespace

NativeSocialAgent* cNativeSocial::g_Agent = nullptr;
std::shared_ptr<engine::detail::LifeToken> cNativeSocial::g_AgentLife;

NativeSocialAgent& cNativeSocial::Agent() {
  // A null life token means no owner was given, so such an agent counts as alive for as long as it
  // is registered.
  if (!g_Agent || (g_AgentLife && !g_AgentLife->alive)) return g_Placeholder;
  return *g_Agent;
}

bool cNativeSocial::AgentSet() { return &Agent() != &g_Placeholder; }

void cNativeSocial::setAgent(NativeSocialAgent& agent, const engine::Object* owner) {
  // Registering the current agent again changes nothing, its owner included.
  if (g_Agent == &agent) return;
  // An agent whose owner was destroyed no longer counts as set, so a new one may take its place.
  if (AgentSet()) throw std::logic_error("More than 1 attempt to register an agent for native social network operations");
  g_Agent = &agent;
  g_AgentLife = owner ? owner->LifeToken() : nullptr;
}
