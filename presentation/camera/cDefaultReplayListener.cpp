/*
 * Sends the run to its replay when the animator leaves this state, provided the run still needs
 * one.
 */
#include "presentation/camera/cDefaultReplayListener.h"

#include "core/Main.h"
#include "run/flow/cGameModeManager.h"

void cDefaultReplayListener::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
  cGameModeManager* run = Main::GameModeManager.get();
  if (run && run->m_bNeedsReplay) run->SetState(cGameModeManager::InGameState::Replay);
}
