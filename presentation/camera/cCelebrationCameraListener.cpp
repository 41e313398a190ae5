/*
 * Ties the camera holder to the current runner while an animator state plays: the heading is
 * copied once on entry, the ground position on each update, and leaving the state disables the
 * camera manager's animator.
 */
#include "presentation/camera/cCelebrationCameraListener.h"

#include "core/Main.h"
#include "engine/animation/Animator.h"
#include "presentation/camera/cCameraManager.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

void cCelebrationCameraListener::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
  engine::GameObject* holder = cCameraManager::CurrentHolder();
  const cPawn* runner = cPlayerManager::CurrentRunner();
  if (!holder || !runner) return;
  const glm::vec3 own = holder->transform().localEulerAngles();
  // Only yaw is taken over: a holder at (10, 0, 0) and a runner facing 90 give (10, 90, 0).
  holder->transform().SetLocalEulerAngles({own.x, runner->transform().localEulerAngles().y, own.z});
}

void cCelebrationCameraListener::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
  engine::GameObject* holder = cCameraManager::CurrentHolder();
  const cPawn* runner = cPlayerManager::CurrentRunner();
  if (!holder || !runner) return;
  const glm::vec3 at = runner->transform().position();
  // The holder keeps its own height, so a change in the runner's height does not move the camera
  // up or down.
  holder->transform().SetPosition({at.x, holder->transform().position().y, at.z});
}

void cCelebrationCameraListener::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
  if (cCameraManager* camera = Main::CameraManager.get())
    if (engine::Animator* cameraAnimator = camera->m_Animator.get()) cameraAnimator->SetEnabled(false);
}
