/*
 * Drives one node's line fill, button pulse and reveal. PlayReveal puts the open look over the
 * locked one and raises m_bRevealing; Update polls the clip and, once it has stopped, calls
 * SampleRevealEnd to drop the locked look. OnDisable finishes the same hand-over for a frontier
 * node switched off halfway.
 */
#include "ui/careermap/cLevelNode.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "presentation/effects/cUIParticleSystem.h"

#include <algorithm>

const int cLevelNode::ANIM_CALL_TO_ACTION_BOOL = engine::Animator::StringToHash("call_to_action");
const int cLevelNode::ANIM_NORMAL_TRIGGER = engine::Animator::StringToHash("Normal");

void cLevelNode::SetLineProgress(float progress) {
  const float fill = std::clamp(progress, 0.0f, 1.0f);
  if (m_UnlockLine) m_UnlockLine->SetFillAmount(fill);
  if (m_BackgroundLine) m_BackgroundLine->SetFillAmount(1.0f - fill);
}

float cLevelNode::LineProgress() const { return m_UnlockLine ? m_UnlockLine->fillAmount() : 0.0f; }

void cLevelNode::SetCallToAction(bool bValue) {
  // A request made while the button is inactive is dropped, not stored, so it has to be repeated
  // once the button is on.
  if (m_ButtonAnimator && m_ButtonAnimator->gameObject().activeInHierarchy())
    m_ButtonAnimator->SetBool(ANIM_CALL_TO_ACTION_BOOL, bValue);
}

void cLevelNode::PlayReveal() {
  if (m_UnlockedHolder) m_UnlockedHolder->SetActive(true);
  m_bRevealing = true;
  // With no clip to play, the end state is set at once, so the node never stays with both looks
  // on.
  if (!m_Animation || !m_Animation->Play(kRevealClip)) SampleRevealEnd();
}

void cLevelNode::SampleRevealEnd() {
  m_bRevealing = false;
  if (m_UnlockedHolder) m_UnlockedHolder->SetActive(true);
  if (m_LockedHolder) m_LockedHolder->SetActive(false);
}

float cLevelNode::RevealLength() const {
  if (!m_Animation) return 0.0f;
  auto* state = m_Animation->GetState(kRevealClip);
  return state ? state->length : 0.0f;
}

void cLevelNode::Update() {
  if (m_bRevealing && (!m_Animation || !m_Animation->isPlaying())) SampleRevealEnd();
}

void cLevelNode::OnDisable() {
  const auto* player = Main::SaveDataPlayer();
  if (!player || !m_UnlockedHolder || !m_LockedHolder) return;
  // Both holders being on is the mark of a reveal cut off midway.
  if (m_UnlockedHolder->activeSelf() && m_LockedHolder->activeSelf() && m_Index == player->GetLevelUnlockedIndex()) {
    m_LockedHolder->SetActive(false);
    if (m_LineParticles) m_LineParticles->gameObject().SetActive(false);
    m_bRevealing = false;
  }
}
