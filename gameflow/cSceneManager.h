#pragma once
// Loads and unloads the stadium scenes on top of "Main", polls the engine's
// operations once per frame, and tells the game flow once a whole batch is done.
#include "engine/AsyncOperation.h"
#include "engine/Component.h"

#include <memory>
#include <string>
#include <vector>

class cSceneManager : public engine::Component {
public:
  enum class eState { Loading = 0, Loaded = 1 };

  void Awake() override;
  void Update() override;

  void LoadScene(const std::string& name);
  void UnloadScene(const std::string& name);
  void SetActiveScene(const std::string& name);
  // True when no operation is pending; drops the finished ones.
  bool UpdateSceneLoading();
  // Starts the engine's unload of unreferenced assets (nothing in the game calls it).
  void Cleanup();

  eState GetState() const { return m_eState; }
  bool IsCleanupRunning() const { return m_CleanupOperation && !m_CleanupOperation->isDone(); }

private:
  std::vector<std::shared_ptr<engine::AsyncOperation>> m_SceneLoadingOperations;
  eState m_eState = eState::Loaded;
  std::shared_ptr<engine::AsyncOperation> m_CleanupOperation;
};
