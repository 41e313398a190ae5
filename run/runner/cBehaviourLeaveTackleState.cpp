/*
 * Returns a defender to IDLE only from the two tackling states, so one knocked DOWN in mid-tackle
 * stays down when the animation is left.
 */
#include "run/runner/cBehaviourLeaveTackleState.h"

#include "engine/animation/Animator.h"
#include "run/defenders/cEnemyAI.h"

void cBehaviourLeaveTackleState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  cEnemyAI* ai = animator.GetComponent<cEnemyAI>();
  if (!ai) return;
  const cEnemyAI::eState state = ai->GetState();
  if (state == cEnemyAI::eState::TACKLING_LOW || state == cEnemyAI::eState::TACKLING_HIGH)
    ai->SetState(cEnemyAI::eState::IDLE);
}
