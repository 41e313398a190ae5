/*
 * Hands over from intro to play: it disables the camera's animator, picks the next run state and
 * shows the gameplay page.
 */
#include "presentation/camera/cIntroCameraEnd.h"

#include "core/Main.h"
#include "engine/animation/Animator.h"
#include "presentation/camera/cCameraManager.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "ui/cUIManager.h"

void cIntroCameraEnd::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
  if (cCameraManager* camera = Main::CameraManager.get())
    if (engine::Animator* cameraAnimator = camera->m_Animator.get()) cameraAnimator->SetEnabled(false);
  const cLevelManager* levels = Main::LevelManager.get();
  // A missing level manager or level counts as having no tutorial, so the run then goes to the
  // countdown.
  const bool tutorial = levels && levels->m_currentLevel && levels->m_currentLevel->m_bHasFTUEData;
  if (cGameModeManager* run = Main::GameModeManager.get())
    run->SetState(tutorial ? cGameModeManager::InGameState::FTUE : cGameModeManager::InGameState::Countdown);
  cUIManager::Show(cPage::ePage::GAMEPLAY_SCREEN);
}
