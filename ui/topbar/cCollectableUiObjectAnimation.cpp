/*
 * Sends bursts of pooled icons between two targets. OnAwake copies the example icon into the pool,
 * and each play call takes icons in turn, gives them targets, a value and a staggered delay, and
 * leaves the flight to them. An icon's active flag means it is waiting or flying, and the counting
 * and collecting methods rely on that.
 */
#include "ui/topbar/cCollectableUiObjectAnimation.h"

#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "ui/topbar/cCollectableUiObjectParticle.h"

#include <string>

// Copies the example field by field, so a new tunable on the particle has to be added here too or
// the pool keeps its default. The caller must have checked that the example and the holder exist.
cCollectableUiObjectParticle* cCollectableUiObjectAnimation::CopyOfExample(int index) {
  const cCollectableUiObjectParticle& example = *m_ParticleExample;
  auto* object = engine::GameObject::Create("Particle" + std::to_string(index), m_ParticleHolder);
  auto* rect = object->AddComponent<engine::RectTransform>();
  if (const auto* exampleRect = example.GetComponent<engine::RectTransform>()) {
    rect->anchorMin = exampleRect->anchorMin;
    rect->anchorMax = exampleRect->anchorMax;
    rect->pivot = exampleRect->pivot;
    rect->anchoredPosition = exampleRect->anchoredPosition;
    rect->sizeDelta = exampleRect->sizeDelta;
  }
  object->transform().SetLocalPosition(example.transform().localPosition());
  object->transform().SetLocalRotation(example.transform().localRotation());
  object->transform().SetLocalScale(example.transform().localScale());
  if (const auto* exampleImage = example.GetComponent<engine::Image>()) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(exampleImage->sprite());
    image->SetColor(exampleImage->color());
    image->raycastTarget = false;
  }
  auto* particle = object->AddComponent<cCollectableUiObjectParticle>();
  particle->m_fExplosionDuration = example.m_fExplosionDuration;
  particle->m_fDelayDuration = example.m_fDelayDuration;
  particle->m_fHomingDuration = example.m_fHomingDuration;
  particle->m_fExplosionMinMaxDistance = example.m_fExplosionMinMaxDistance;
  particle->m_ExplosionPositionCurve = example.m_ExplosionPositionCurve;
  particle->m_ExplosionScaleCurve = example.m_ExplosionScaleCurve;
  particle->m_HomingPositionCurve = example.m_HomingPositionCurve;
  particle->m_HomingScaleCurve = example.m_HomingScaleCurve;
  // An icon gets a label only if the example has one; otherwise SetDisplayText does nothing on the
  // copies.
  if (example.m_DisplayText) {
    auto* label = engine::GameObject::Create("Label", &object->transform());
    label->AddComponent<engine::RectTransform>()->Fill();
    particle->m_DisplayText = label->AddComponent<engine::Text>();
    particle->m_DisplayText->SetFontSize(example.m_DisplayText->fontSize());
    particle->m_DisplayText->SetColor(example.m_DisplayText->color());
    particle->m_DisplayText->alignment = example.m_DisplayText->alignment;
    particle->m_DisplayText->raycastTarget = false;
  }
  // Pooled icons start switched off, or GetActiveParticleCount would count them before they are
  // played.
  object->SetActive(false);
  return particle;
}

void cCollectableUiObjectAnimation::OnAwake() {
  // The example is a template and never flies itself, so it is hidden.
  if (m_ParticleExample) m_ParticleExample->gameObject().SetActive(false);
  m_StartTransform = m_OriginalStartTransform;
  m_EndTransform = m_OriginalEndTransform;
  m_ParticlePool.clear();
  // Without an example or a holder the pool stays empty, and the play calls then end without doing
  // anything.
  if (m_ParticleExample && m_ParticleHolder)
    for (int i = 0; i < m_nParticleCount; ++i) m_ParticlePool.push_back(CopyOfExample(i));
  m_ParticleIndex = 0;
}

void cCollectableUiObjectAnimation::OnEnable() {
  // Icons still active from before are switched off and do not resume their old flight.
  for (cCollectableUiObjectParticle* particle : m_ParticlePool) particle->Stop();
  m_ParticleIndex = 0;
}

cCollectableUiObjectParticle* cCollectableUiObjectAnimation::NextParticle() {
  if (m_ParticlePool.empty()) return nullptr;
  cCollectableUiObjectParticle* particle = m_ParticlePool[static_cast<size_t>(m_ParticleIndex)];
  // The index runs round the pool: with ten icons, 9 is followed by 0. Nothing checks whether the
  // icon is still flying, so the oldest one is reused first.
  m_ParticleIndex = (m_ParticleIndex + 1) % static_cast<int>(m_ParticlePool.size());
  return particle;
}

void cCollectableUiObjectAnimation::PlayAnimation(int nOverrideAmount, int nTotalValue) {
  const int n = nOverrideAmount > 0 ? nOverrideAmount : m_nParticlesPerBurst;
  // Also keeps the division below from dividing by zero.
  if (n <= 0) return;
  const int share = nTotalValue / n;
  for (int i = 0; i < n; ++i) {
    cCollectableUiObjectParticle* particle = NextParticle();
    if (!particle) return;
    particle->SetStartAndEndTransforms(m_StartTransform, m_EndTransform);
    // Integer division loses the remainder, so the first icon makes up for it. For 17 over 5 icons
    // the share is 3, the first carries 17 - 12 = 5 and the sum is 17 again. For 3 over 5 the
    // share is 0 and the first carries all 3.
    particle->m_nValue = i == 0 ? nTotalValue - share * (n - 1) : share;
    // With a delay of 0.1 five icons start at 0, 0.1, 0.2, 0.3 and 0.4 seconds.
    particle->Play(static_cast<float>(i) * m_fPerParticleDelay);
  }
}

void cCollectableUiObjectAnimation::PlayReversedAnimation(int nOverrideAmount) {
  const int n = nOverrideAmount > 0 ? nOverrideAmount : m_nParticlesPerBurst;
  for (int i = 0; i < n; ++i) {
    cCollectableUiObjectParticle* particle = NextParticle();
    if (!particle) return;
    particle->SetStartAndEndTransforms(m_StartTransform, m_EndTransform);
    // The icon may still hold the value of an earlier burst, which
    // GetRemainingValueAndDisableParticles would otherwise count again.
    particle->m_nValue = 0;
    particle->PlayReversed(static_cast<float>(i) * m_fPerParticleDelay);
  }
}

void cCollectableUiObjectAnimation::PlayAnimationWithDisplayText(const std::string& text) {
  cCollectableUiObjectParticle* particle = NextParticle();
  if (!particle) return;
  particle->SetStartAndEndTransforms(m_StartTransform, m_EndTransform);
  particle->SetDisplayText(text);
  particle->m_nValue = 0;
  particle->Play(m_fPerParticleDelay);
}

// Affects later bursts only: an icon takes its targets when it is played, so those already flying
// keep theirs. A null argument leaves that side unchanged.
void cCollectableUiObjectAnimation::SetTargetTransforms(engine::RectTransform* start, engine::RectTransform* end) {
  if (start) m_StartTransform = start;
  if (end) m_EndTransform = end;
}

void cCollectableUiObjectAnimation::RestoreOriginalTargetTransforms() {
  m_StartTransform = m_OriginalStartTransform;
  m_EndTransform = m_OriginalEndTransform;
}

float cCollectableUiObjectAnimation::GetTotalDuration(int nOverrideAmount) const {
  if (!m_ParticleExample) return 0.0f;
  const int n = nOverrideAmount > 0 ? nOverrideAmount : m_nParticlesPerBurst;
  // With the defaults this is 0.3 + 0.15 + 0.5 + 5 * 0.1 = 1.45 seconds. The last of the five
  // icons starts at 0.4, so the result includes one stagger delay more than its flight needs.
  return m_ParticleExample->m_fExplosionDuration + m_ParticleExample->m_fDelayDuration +
         m_ParticleExample->m_fHomingDuration + static_cast<float>(n) * m_fPerParticleDelay;
}

int cCollectableUiObjectAnimation::GetActiveParticleCount() const {
  int count = 0;
  // Icons still waiting for their delay count too, since they are switched on as soon as they are
  // played.
  for (const cCollectableUiObjectParticle* particle : m_ParticlePool)
    if (particle->gameObject().activeSelf()) ++count;
  return count;
}

int cCollectableUiObjectAnimation::GetRemainingValueAndDisableParticles() {
  int value = 0;
  for (cCollectableUiObjectParticle* particle : m_ParticlePool)
    if (particle->gameObject().activeSelf()) {
      // Reads the value before stopping the icon. Stopped icons are skipped next time, so a second
      // call in a row returns 0 and no value is paid twice.
      value += particle->m_nValue;
      particle->Stop();
    }
  return value;
}
