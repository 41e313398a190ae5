/*
 * As the animator leaves the landing state, returns a runner still in LANDING to RUNNING, and puts
 * a defender in IDLE whatever its state.
 */
#include "run/cBehaviourLeaveLandingState.h"

#include "engine/animation/Animator.h"
#include "run/cEnemyAI.h"
#include "run/cPawn.h"

void cBehaviourLeaveLandingState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  if (cPawn* pawn = animator.GetComponent<cPawn>()) {
    if (pawn->GetState() == cPawn::eState::LANDING) pawn->SetState(cPawn::eState::RUNNING);
  } else if (cEnemyAI* ai = animator.GetComponent<cEnemyAI>()) {
    ai->SetState(cEnemyAI::eState::IDLE);
  }
}
