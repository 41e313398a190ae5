/*
 * Finds the runner once, switches on root motion, and flags the runner when the animation is 80 %
 * through.
 */
#include "run/runner/cCharacterAnimatorOutOfBoundsTrigger.h"

#include "engine/animation/Animator.h"
#include "run/runner/cPawn.h"

void cCharacterAnimatorOutOfBoundsTrigger::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  // The flag is set even when no runner is found, so the search is not repeated.
  if (!m_bLookedUp) {
    m_bLookedUp = true;
    m_Pawn = animator.GetComponentInParent<cPawn>();
  }
  animator.applyRootMotion = true;
}

void cCharacterAnimatorOutOfBoundsTrigger::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& state) {
  if (state.normalizedTime >= 0.8f)
    if (cPawn* pawn = m_Pawn.get()) pawn->m_bFinsihedTouchDown = true;
}
