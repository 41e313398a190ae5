#include "ui/cLoadingScreen.h"

#include "engine/Scene.h"
#include "engine/Time.h"

#include <algorithm>

void cLoadingScreen::Start() { SetLoadingScreenVisible(false); }

void cLoadingScreen::Update() {
  // The first frames show nothing, then the screen comes on.
  if (m_BlankingCounter >= 0) {
    --m_BlankingCounter;
    if (m_BlankingCounter < 0) SetLoadingScreenVisible(true);
  }
  switch (m_State) {
    case eState::INIT:
      m_fTimer = std::min(m_fTimer + engine::Time::deltaTime(), m_DelayLoadingTime);
      if (m_fTimer == m_DelayLoadingTime) {
        m_LoadingProgress = engine::SceneManager::LoadSceneAsync("Main", engine::LoadSceneMode::Single);
        m_State = eState::SHADERS;
      }
      break;
    case eState::SHADERS:
      if (m_LoadingProgress && m_LoadingProgress->progress() > 0.5f) m_State = eState::MAIN_SCENE;
      break;
    case eState::MAIN_SCENE:
      if (m_LoadingProgress && m_LoadingProgress->isDone()) m_State = eState::DONE;
      break;
    case eState::DONE: break;
  }
}

void cLoadingScreen::SetLoadingScreenVisible(bool visible) {
  for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i)->gameObject().SetActive(visible);
}
