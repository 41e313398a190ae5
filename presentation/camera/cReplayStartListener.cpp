/*
 * Copies the runner's position to the camera holder on each update of the state; with no runner
 * the holder stays put.
 */
#include "presentation/camera/cReplayStartListener.h"

#include "presentation/camera/cCameraManager.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

void cReplayStartListener::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
  const cPawn* runner = cPlayerManager::CurrentRunner();
  engine::GameObject* holder = cCameraManager::CurrentHolder();
  if (runner && holder) holder->transform().SetPosition(runner->transform().position());
}
