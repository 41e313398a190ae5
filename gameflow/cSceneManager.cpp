/*
 * Load and unload requests collect in one list of pending operations, which Update polls while the
 * state is Loading. Requests made before the list empties join the same batch, so the game manager
 * hears once for all of them.
 */
#include "gameflow/cSceneManager.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

void cSceneManager::Awake() { Main::Register(Main::SceneManager, this, "SceneManager"); }

void cSceneManager::Update() {
  if (m_eState == eState::Loading && UpdateSceneLoading()) {
    // Set before the callback, so a load requested inside OnSceneLoaded can put the state back to
    // Loading without being overwritten.
    m_eState = eState::Loaded;
    if (Main::GameManager) Main::GameManager->OnSceneLoaded();
  }
}

void cSceneManager::LoadScene(const std::string& name) {
  m_eState = eState::Loading;
  if (auto op = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive))
    m_SceneLoadingOperations.push_back(std::move(op));
}

void cSceneManager::UnloadScene(const std::string& name) {
  auto op = engine::SceneManager::UnloadSceneAsync(name);
  m_eState = eState::Loading;
  if (op) m_SceneLoadingOperations.push_back(std::move(op));
}

void cSceneManager::SetActiveScene(const std::string& name) { engine::SceneManager::SetActiveScene(name); }

bool cSceneManager::UpdateSceneLoading() {
  // A request that yielded no operation leaves nothing to wait for, so the next Update reports it
  // finished.
  if (m_SceneLoadingOperations.empty()) return true;
  std::erase_if(m_SceneLoadingOperations, [](const auto& op) { return op->isDone(); });
  return m_SceneLoadingOperations.empty();
}

void cSceneManager::Cleanup() { m_CleanupOperation = engine::Resources::UnloadUnusedAssets(); }
