/*
 * Puts a runner back to RUNNING, or a jumping defender back to IDLE, when the animator enters a
 * run state.
 */
#include "run/runner/cCharacterAnimatorRunningTrigger.h"

#include "engine/animation/Animator.h"
#include "run/defenders/cEnemyAI.h"
#include "run/runner/cPawn.h"

void cCharacterAnimatorRunningTrigger::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  m_bSetup = true;
  m_Pawn = animator.GetComponent<cPawn>();
  m_AI = animator.GetComponent<cEnemyAI>();
  if (cPawn* pawn = m_Pawn.get()) {
    const cPawn::eState state = pawn->GetState();
    // These three states outlast the animation change: a runner that is waiting, in the air or out
    // of bounds must not be set running by it.
    if (state != cPawn::eState::IDLE && state != cPawn::eState::JUMPING && state != cPawn::eState::OUT_OF_BOUNDS)
      pawn->SetState(cPawn::eState::RUNNING);
  } else if (cEnemyAI* ai = m_AI.get(); ai && ai->GetState() == cEnemyAI::eState::JUMPING) {
    ai->SetState(cEnemyAI::eState::IDLE);
  }
}
