#include "social/cNativeSocial.h"

#include "core/save/cSaveDataComponent_Achievements.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "social/NoNativeSocialAgent.h"
#include "social/cNativeSocialManager.h"

#include <stdexcept>
#include <typeinfo>

namespace {
NoNativeSocialAgent g_Placeholder;

// The achievements record sends its progress to whichever agent answers at the time.
[[maybe_unused]] const int g_SubmitHook = Zelmont::SaveData::cSaveDataComponent_Achievements::OnSubmitAchievements.Add(
    [](const std::map<std::string, double>& progress) { cNativeSocial::Agent().SubmitAchievements(progress, true); });
}  // namespace

NativeSocialAgent* cNativeSocial::g_Agent = nullptr;
std::shared_ptr<engine::detail::LifeToken> cNativeSocial::g_AgentLife;
std::optional<std::vector<std::function<void()>>> cNativeSocial::g_WaitingList{std::in_place};

NativeSocialAgent& cNativeSocial::Agent() {
  if (!g_Agent || (g_AgentLife && !g_AgentLife->alive)) return g_Placeholder;
  return *g_Agent;
}

bool cNativeSocial::AgentSet() { return &Agent() != &g_Placeholder; }

void cNativeSocial::setAgent(NativeSocialAgent& agent, const engine::Object* owner) {
  if (g_Agent == &agent && AgentSet()) return;
  if (AgentSet()) throw std::logic_error("More than 1 attempt to register an agent for native social network operations");
  g_Agent = &agent;
  g_AgentLife = owner ? owner->LifeToken() : nullptr;
  if (!g_WaitingList) return;
  auto waiting = std::move(*g_WaitingList);
  g_WaitingList.reset();
  // One failing action must not keep the others from their agent.
  for (auto& action : waiting) {
    try {
      action();
    } catch (const std::exception& e) {
      engine::Log::Error("[Social] (DoAfterAgentIsSet) A waiting action failed: {0}", e.what());
    }
  }
}

void cNativeSocial::setAgent(cNativeSocialManager& manager) {
  setAgent(dynamic_cast<NativeSocialAgent&>(manager), &manager);
}

void cNativeSocial::DoAfterAgentIsSet(std::function<void()> action) {
  if (AgentSet() || !g_WaitingList) action();
  else g_WaitingList->push_back(std::move(action));
}

void cNativeSocial::ResetForTests() {
  g_Agent = nullptr;
  g_AgentLife.reset();
  g_WaitingList.emplace();
}
