/*
 * Registers itself with Main and counts finished scene loads.
 */
#include "core/cGameManager.h"

#include "core/Main.h"

void cGameManager::Awake() { Main::Register(Main::GameManager, this, "GameManager"); }

void cGameManager::OnSceneLoaded() { ++m_nSceneLoadedCount; }
