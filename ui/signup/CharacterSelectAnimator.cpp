/*
 * Plays a model's idle and, on a timer, its fidgets. Enabling the component restarts the idle and
 * arms a first wait; when a wait runs out, Update draws the next index from the shuffle bag, fires
 * the fidget trigger and arms another wait.
 */
#include "ui/signup/CharacterSelectAnimator.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"

void CharacterSelectAnimator::Awake() {
  m_Animator = GetComponent<engine::Animator>();
  if (!m_Animator) return;
  const int count = m_Animator->GetInteger(kFidgetCount);
  for (int i = 0; i < count; ++i) m_IndexBag.Add(i);
}

void CharacterSelectAnimator::Arm(float seconds) {
  m_Timer.SetDuration(seconds);
  m_Timer.ResetTimer();
}

void CharacterSelectAnimator::OnEnable() {
  if (m_Animator) {
    // Clears triggers still pending from before, so that only the idle is asked for.
    for (const char* trigger : {kIdle, kConfirm, kFidget}) m_Animator->ResetTrigger(trigger);
    m_Animator->SetTrigger(kIdle);
  }
  // Half the usual wait: with an interval of 5 s the first fidget comes after 2.5 s.
  Arm(m_fInterval * 0.5f);
}

void CharacterSelectAnimator::Update() {
  if (!m_Timer.Update()) return;
  if (m_Animator) {
    m_Animator->SetFloat(kFidgetIndex, static_cast<float>(m_IndexBag.GetNext()));
    m_Animator->SetTrigger(kFidget);
  }
  Arm(m_fInterval + engine::Random::Range(0.0f, m_fRandomRange));
}

CharacterSelectAnimator* CharacterSelectAnimator::AddTo(engine::GameObject& model) {
  auto* animator = model.AddComponent<engine::Animator>();
  // Set before the driver is added, whose Awake reads the fidget count from the animator.
  animator->SetController(engine::AnimatorController::Load(kController));
  model.AddComponent<engine::ClipPlayer>()->SetClips(engine::AnimationClipLibrary::Load(kClips));
  return model.AddComponent<CharacterSelectAnimator>();
}
