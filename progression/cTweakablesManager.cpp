#include "progression/cTweakablesManager.h"

#include "core/Main.h"
#include "progression/ITweakable.h"

void cTweakablesManager::Awake() { Main::Register(Main::TweakablesManager, this, "TweakablesManager"); }

void cTweakablesManager::RegisterForTweakablesUpdate(ITweakable* listener) {
  if (!listener) return;
  m_Listeners.push_back(listener);
  listener->UpdateTweakables();
}
