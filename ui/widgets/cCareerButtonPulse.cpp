/*
 * Waits out a delay after each enable, then decides once from the player's unlocked level whether
 * the button pulses.
 */
#include "ui/widgets/cCareerButtonPulse.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "ui/widgets/cPermanentCallToAction.h"

void cCareerButtonPulse::Awake() { m_Animator = GetComponent<engine::Animator>(); }

void cCareerButtonPulse::OnEnable() {
  m_fDelayTimer = kDelay;
  if (!m_Animator) return;
  m_Animator->ResetTrigger(cPermanentCallToAction::kNormalTrigger);
  m_Animator->SetBool(cPermanentCallToAction::kCallToAction, false);
}

void cCareerButtonPulse::Update() {
  // At 0 or below the choice is already made, so the animator is set once per enable.
  if (m_fDelayTimer <= 0.0f) return;
  m_fDelayTimer -= engine::Time::deltaTime();
  if (m_fDelayTimer > 0.0f) return;
  const auto* player = Main::SaveDataPlayer();
  // Without a player record there is no pulse.
  bPulse = player && player->GetLevelUnlockedIndex() == 0;
  if (!m_Animator) return;
  m_Animator->SetTrigger(cPermanentCallToAction::kNormalTrigger);
  m_Animator->SetBool(cPermanentCallToAction::kCallToAction, bPulse);
}
