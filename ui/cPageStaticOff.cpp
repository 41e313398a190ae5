#include "ui/cPageStaticOff.h"

#include "engine/animation/Animator.h"
#include "ui/cPage.h"

cPage* cPageStaticOff::Page(engine::Animator& animator) {
  if (!m_CurrentPage) m_CurrentPage = animator.GetComponent<cPage>();
  return m_CurrentPage;
}

void cPageStaticOff::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
  // The run's result dialogue waits for a page to finish hiding; the in-run manager
  // that raises that wait is not in the game yet, so there is nothing to ask here.
}

void cPageStaticOff::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  if (cPage* page = Page(animator)) page->TransitionOutComplete();
}
