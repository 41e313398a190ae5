#include "progression/cTweakablesManager.h"

#include "core/Main.h"
#include "progression/ITweakable.h"

const sTweakables& cTweakablesManager::Current() {
  static const sTweakables defaults;
  const cTweakablesManager* live = Main::TweakablesManager.get();
  return live ? static_cast<const sTweakables&>(*live) : defaults;
}

void cTweakablesManager::Awake() { Main::Register(Main::TweakablesManager, this, "TweakablesManager"); }

void cTweakablesManager::RegisterForTweakablesUpdate(ITweakable* listener) {
  if (!listener) return;
  m_Listeners.push_back(listener);
  listener->UpdateTweakables();
}
