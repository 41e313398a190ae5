/*
 * Switches a marker between its locked and open looks and starts its clips, driven by the map's
 * line fill. A gate the player can afford first becomes a button and then, once tapped, opens.
 * Parts that are not set are skipped.
 */
#include "ui/careermap/cLevelSelectLineNode.h"

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/Text.h"
#include "ui/careermap/cLevelNode.h"

void cLevelSelectLineNode::SetText(const std::string& text) {
  if (m_Text) m_Text->SetText(text);
}

void cLevelSelectLineNode::SetLockedState(bool locked) {
  if (m_UnlockedHolder) m_UnlockedHolder->SetActive(!locked);
  if (m_LockedHolder) m_LockedHolder->SetActive(locked);
}

void cLevelSelectLineNode::SetStargateButton(bool active) {
  if (m_Type != eType::StarGate || !active) return;
  if (m_StargateUnlockButtonHolder) m_StargateUnlockButtonHolder->SetActive(true);
  if (m_Animator) m_Animator->SetBool(cLevelNode::ANIM_CALL_TO_ACTION_BOOL, true);
}

void cLevelSelectLineNode::TriggerStargateTapUnlock() {
  if (m_Type != eType::StarGate) return;
  if (m_LockedHolder) m_LockedHolder->SetActive(false);
  // The opening takes the gate's button with it: the gate is passed for good.
  if (m_StargateUnlockButtonHolder) m_StargateUnlockButtonHolder->SetActive(false);
  if (m_GateClickAnimation) m_GateClickAnimation->Play(kGateClickClip);
}

// Does not check the kind, so the caller keeps gates away from it: LineFillup sets a gate's look
// itself and calls this for the other markers.
void cLevelSelectLineNode::PlayReveal() {
  SetLockedState(false);
  if (m_Animation) m_Animation->Play(kRevealClip);
}
