/*
 * Keeps the popup's count of active animations in step with the animators: entering a fade-in or
 * pulse adds one, leaving takes one off. cScoreGameplayPopup::PlayAnimation reads that count. Each
 * hook looks the popup up afresh and does nothing without a HUD or popup.
 */
#include "ui/hud/cGameplayUIScoreHooks.h"

#include "core/Main.h"
#include "ui/hud/cGameplayScreen.h"
#include "ui/hud/cScoreGameplayPopup.h"

namespace {

cScoreGameplayPopup* Popup() {
  const cGameplayScreen* hud = Main::m_GameplayScreen.get();
  return hud ? hud->m_ScorePopup() : nullptr;
}

void CountUp() {
  if (cScoreGameplayPopup* popup = Popup()) ++popup->m_nNumberOfActiveAnimations;
}

void CountDown() {
  // Stops at zero, since OnEnable may have cleared the count before a late exit arrives.
  if (cScoreGameplayPopup* popup = Popup(); popup && popup->m_nNumberOfActiveAnimations > 0)
    --popup->m_nNumberOfActiveAnimations;
}

}  // namespace

void cGameplayUIScoreFadeIn::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) { CountUp(); }
void cGameplayUIScoreFadeIn::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) { CountDown(); }

void cGameplayUIPulseScore::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) { CountUp(); }
void cGameplayUIPulseScore::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
  if (cScoreGameplayPopup* popup = Popup()) popup->SetPulseTriggers();
  CountDown();
}

void cGameplayUIScoreFadeOut::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  cScoreGameplayPopup* popup = Popup();
  if (!popup) return;
  CountDown();
  popup->ResetScores();
  // Both popups can use this hook, so the animator's address tells which one faded.
  if (popup->m_GoldScore.get() == &animator) popup->SetGoldScoreAnimation(false);
  if (popup->m_RedScore.get() == &animator) popup->SetRedScoreAnimation(false);
}
