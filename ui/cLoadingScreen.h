#pragma once
// The boot loading screen: waits a moment, loads "Main" in the background in
// single mode (it replaces the boot scene when done) and shows the progress.
#include "engine/AsyncOperation.h"
#include "engine/Component.h"

#include <memory>
#include <string>

class cLoadingScreen : public engine::Component {
public:
  enum class eState { INIT = 0, SHADERS = 1, MAIN_SCENE = 2, DONE = 3 };

  void Start() override;
  void Update() override;
  void SetLoadingScreenVisible(bool visible);

  eState GetState() const { return m_State; }

  float m_DelayLoadingTime = 0.2f;
  int m_BlankingCounter = 3;
  std::string m_sDebugLevelToLoad = "Main";

private:
  eState m_State = eState::INIT;
  float m_fTimer = 0.0f;
  std::shared_ptr<engine::AsyncOperation> m_LoadingProgress;
};
