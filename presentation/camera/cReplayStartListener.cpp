#include "presentation/camera/cReplayStartListener.h"

#include "core/Main.h"
#include "presentation/camera/cCameraManager.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

void cReplayStartListener::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
  cPlayerManager* players = Main::PlayerManager.get();
  const cPawn* runner = players ? players->m_CharacterPawn.get() : nullptr;
  const cCameraManager* camera = Main::CameraManager.get();
  engine::GameObject* holder = camera ? camera->m_CameraHolder.get() : nullptr;
  if (runner && holder) holder->transform().SetPosition(runner->transform().position());
}
