/*
 * Finds the animator on waking and sets its call-to-action bool on each enable.
 */
#include "ui/widgets/cPermanentCallToAction.h"

#include "engine/animation/Animator.h"

void cPermanentCallToAction::Awake() { m_Animator = GetComponent<engine::Animator>(); }

void cPermanentCallToAction::OnEnable() {
  if (m_Animator) m_Animator->SetBool(kCallToAction, true);
}
