#pragma once
// The game-flow controller: the 27-state machine that decides which pages show,
// the music, when a level scene is loaded and when a run begins and ends.
#include "engine/Component.h"

class cGameManager : public engine::Component {
public:
  void Awake() override;

  // Called by the scene loader once every pending load and unload has finished.
  void OnSceneLoaded();
  int GetSceneLoadedCount() const { return m_nSceneLoadedCount; }

private:
  int m_nSceneLoadedCount = 0;
};
