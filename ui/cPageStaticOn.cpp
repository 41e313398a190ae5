/*
 * Calls TransitionInComplete on every update of the state, through a page pointer cached once
 * found.
 */
#include "ui/cPageStaticOn.h"

#include "engine/animation/Animator.h"
#include "ui/cPage.h"

void cPageStaticOn::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  if (!m_CurrentPage) m_CurrentPage = animator.GetComponent<cPage>();
  if (m_CurrentPage) m_CurrentPage->TransitionInComplete();
}
