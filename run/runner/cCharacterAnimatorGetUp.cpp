/*
 * Looks the defender up on the first get-up and keeps the handle, then sets it to IDLE on exit
 * only if it is still DOWN.
 */
#include "run/runner/cCharacterAnimatorGetUp.h"

#include "engine/animation/Animator.h"
#include "run/defenders/cEnemyAI.h"

void cCharacterAnimatorGetUp::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  if (m_bSetup) return;
  m_bSetup = true;
  m_AI = animator.GetComponent<cEnemyAI>();
}

void cCharacterAnimatorGetUp::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
  if (cEnemyAI* ai = m_AI.get(); ai && ai->GetState() == cEnemyAI::eState::DOWN) ai->SetState(cEnemyAI::eState::IDLE);
}
