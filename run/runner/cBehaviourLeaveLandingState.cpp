/*
 * Ends a landing when the animator leaves the state, looking for a runner first and for a defender
 * only if there is none.
 */
#include "run/runner/cBehaviourLeaveLandingState.h"

#include "engine/animation/Animator.h"
#include "run/defenders/cEnemyAI.h"
#include "run/runner/cPawn.h"

void cBehaviourLeaveLandingState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  if (cPawn* pawn = animator.GetComponent<cPawn>()) {
    // A runner that has already moved on to another state keeps it.
    if (pawn->GetState() == cPawn::eState::LANDING) pawn->SetState(cPawn::eState::RUNNING);
  } else if (cEnemyAI* ai = animator.GetComponent<cEnemyAI>()) {
    ai->SetState(cEnemyAI::eState::IDLE);
  }
}
