#pragma once
// The boot loading screen: waits a moment, loads "Main" in the background in
// single mode (it replaces the boot scene when done) and shows the progress on a
// bar whose fill's right edge moves from -1000 (empty) to 0 (full). Its look is the
// "boot_loading_screen" entry of the page art, put on its children at start-up.
#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <memory>
#include <string>

namespace engine {
class Image;
}

class cLoadingScreen : public engine::Component {
public:
  enum class eState { INIT = 0, SHADERS = 1, MAIN_SCENE = 2, DONE = 3 };

  void Start() override;
  void Update() override;
  void SetLoadingScreenVisible(bool visible);

  eState GetState() const { return m_State; }
  // The bar's right offset for a load progress: at least a sliver, full at about 0.91.
  static float ProgressBarRightOffset(float progress);

  float m_DelayLoadingTime = 0.2f;
  int m_BlankingCounter = 3;
  std::string m_sDebugLevelToLoad = "Main";
  engine::Handle<engine::Image> m_ProgressBarFillImage;  // made at start-up when not set

private:
  void BuildArt();

  eState m_State = eState::INIT;
  float m_fTimer = 0.0f;
  std::shared_ptr<engine::AsyncOperation> m_LoadingProgress;
};
