/*
 * Calls TransitionOutComplete on every update of the state, not just the first, and on entry asks
 * the game manager about a waiting dialogue.
 */
#include "ui/cPageStaticOff.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/animation/Animator.h"
#include "run/flow/cGameModeManager.h"
#include "ui/cPage.h"

cPage* cPageStaticOff::Page(engine::Animator& animator) {
  // A failed lookup leaves the pointer null, so the next update tries again.
  if (!m_CurrentPage) m_CurrentPage = animator.GetComponent<cPage>();
  return m_CurrentPage;
}

void cPageStaticOff::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
  // A result dialogue waits for a page to finish hiding.
  if (Main::GameModeManager && Main::GameModeManager->m_bNarrativeWaiting && Main::GameManager)
    Main::GameManager->CanShowDialogue();
}

void cPageStaticOff::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  if (cPage* page = Page(animator)) page->TransitionOutComplete();
}
