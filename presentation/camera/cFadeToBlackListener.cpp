/*
 * Changes what the camera shows around this animator state. Entry cuts to the results view when
 * the run is at Gameover or results, and otherwise ends the intro timeline. Exit sets a 60-degree
 * view, plays the transition sound and may trigger the player intro.
 */
#include "presentation/camera/cFadeToBlackListener.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "presentation/camera/TimelineManager.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/camera/cCameraManager.h"
#include "run/flow/cGameModeManager.h"

void cFadeToBlackListener::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
  cCameraManager* camera = Main::CameraManager.get();
  if (camera) camera->StartFading(true);
  cGameModeManager* run = Main::GameModeManager.get();
  // With no run, LevelCreation stands in and leads to the intro path, which is why the results
  // branch can use `run` without a null check.
  const auto state = run ? run->GetGameState() : cGameModeManager::InGameState::LevelCreation;
  if (state == cGameModeManager::InGameState::Gameover || state == cGameModeManager::InGameState::results) {
    if (camera) {
      // Disabled before the teleport, since a running animator could keep writing its own pose
      // over the new one.
      if (engine::Animator* cameraAnimator = camera->m_Animator.get()) cameraAnimator->SetEnabled(false);
      camera->TeleportToResultCamera();
    }
    run->TriggerCheerleaders();
    // The results path ends here and leaves the intro speed and timeline alone.
    return;
  }
  if (camera) camera->SetIntroSpeed(999.0f);
  if (TimelineManager* timeline = Main::TimelineManager.get()) timeline->EndedIntro(true);
}

void cFadeToBlackListener::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
  cCameraManager* camera = Main::CameraManager.get();
  if (camera)
    if (engine::Camera* view = camera->m_Camera.get()) view->SetFieldOfView(60.0f);
  cAudioManager::Play(cAudioManager::eSound::UI_LOGO_TRANSITION);
  const cGameManager* flow = Main::GameManager.get();
  engine::Animator* cameraAnimator = camera ? camera->m_Animator.get() : nullptr;
  // Only the intro controller has the player intro; a fade at the end of a run leaves the camera alone.
  const int trigger = engine::Animator::StringToHash(cCameraManager::kTriggerStartPlayerIntro);
  if (flow && flow->m_bTappedToSkip && cameraAnimator && cameraAnimator->HasParameter(trigger))
    cameraAnimator->SetTrigger(trigger);
}
