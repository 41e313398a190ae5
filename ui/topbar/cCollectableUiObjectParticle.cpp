/*
 * Runs one icon through START, EXPLOSION, DELAY, HOMING and END. StartState sets up a phase and
 * its timer, and Update counts the timer down, places the icon and moves on at zero.
 * m_fExplosionPosition, picked once per flight, is where the burst and the homing meet.
 */
#include "ui/topbar/cCollectableUiObjectParticle.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"

#include <algorithm>
#include <cmath>

void cCollectableUiObjectParticle::Play(float delay) {
  m_bReversed = false;
  // Must be set before StartState, which loads the timer from it. Playing an icon in flight starts
  // it over.
  m_fStartDuration = delay;
  StartState(eState::START);
}

void cCollectableUiObjectParticle::PlayReversed(float delay) {
  m_bReversed = true;
  m_fStartDuration = delay;
  StartState(eState::START);
}

void cCollectableUiObjectParticle::Stop() { gameObject().SetActive(false); }

void cCollectableUiObjectParticle::SetStartAndEndTransforms(engine::RectTransform* start, engine::RectTransform* end) {
  m_StartTransform = start;
  m_EndTransform = end;
}

void cCollectableUiObjectParticle::SetDisplayText(const std::string& text) {
  if (m_DisplayText) m_DisplayText->SetText(text);
}

glm::vec3 cCollectableUiObjectParticle::TargetPosition(const engine::RectTransform* target) const {
  // A missing target stands for the holder's minimum corner.
  if (!target) return glm::vec3(0.0f);
  const engine::UIRect rect = target->canvasRect();
  glm::vec2 origin(0.0f);
  if (const auto* parent = transform().parent())
    if (const auto* holder = parent->gameObject().GetComponent<engine::RectTransform>()) origin = holder->canvasRect().min;
  // A target at (300, 200) sized (100, 40) has its centre at (350, 220); with the holder's corner
  // at (50, 20) the result is (300, 200).
  const glm::vec2 centre = rect.min + rect.size * 0.5f - origin;
  return {centre.x, centre.y, 0.0f};
}

void cCollectableUiObjectParticle::Place(const glm::vec3& position, float scale) {
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = glm::vec2(position);
  transform().SetLocalScale(glm::vec3(scale));
}

void cCollectableUiObjectParticle::StartState(eState state) {
  m_State = state;
  switch (state) {
    case eState::START:
      gameObject().SetActive(true);
      // The icon has to be active for its delay to count down, so zero scale keeps it unseen until
      // the burst.
      transform().SetLocalScale(glm::vec3(0.0f));
      m_fTimer = m_fStartDuration;
      break;
    case eState::EXPLOSION: {
      // A random point inside the unit circle: its direction gives the fixed part of the
      // distance, its length scales the random part.
      glm::vec3 d(0.0f);
      do {
        // Points outside the circle are drawn again: (0.9, 0.9) has a squared length of 1.62 and
        // is refused.
        d = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0.0f};
      } while (glm::dot(d, d) > 1.0f);
      // A point exactly at the centre has no direction, and normalising it would divide by zero.
      const glm::vec3 direction = glm::dot(d, d) > 0.0f ? glm::normalize(d) : glm::vec3(0.0f);
      // The y distance is added to x and is not a maximum. With (40, 60) and d = (0.3, 0.4), of
      // length 0.5, the icon goes 40 + 30 = 70 units; the range is 40 to 100.
      m_fExplosionPosition =
          TargetPosition(m_StartTransform) + direction * m_fExplosionMinMaxDistance.x + d * m_fExplosionMinMaxDistance.y;
      m_fTimer = m_fExplosionDuration;
      break;
    }
    case eState::DELAY: m_fTimer = m_fDelayDuration; break;
    case eState::HOMING: m_fTimer = m_fHomingDuration; break;
    case eState::END: gameObject().SetActive(false); break;
  }
}

void cCollectableUiObjectParticle::Update() {
  // Stopping at zero keeps progress from passing 1. Time left over is not carried into the next
  // phase.
  m_fTimer = std::max(0.0f, m_fTimer - engine::Time::deltaTime());
  switch (m_State) {
    case eState::START:
      if (m_fTimer <= 0.0f) StartState(eState::EXPLOSION);
      break;
    case eState::DELAY:
      if (m_fTimer <= 0.0f) StartState(eState::HOMING);
      break;
    case eState::EXPLOSION: {
      // A burst without duration counts as finished at once, which avoids a division by zero.
      float t = m_fExplosionDuration > 0.0f ? 1.0f - m_fTimer / m_fExplosionDuration : 1.0f;
      if (m_bReversed) t = 1.0f - t;
      const glm::vec3 from = TargetPosition(m_StartTransform);
      Place(glm::mix(from, m_fExplosionPosition, m_ExplosionPositionCurve.Evaluate(t)), m_ExplosionScaleCurve.Evaluate(t));
      // Comes after Place, so the icon is drawn at the very end of the burst. DELAY places nothing
      // and leaves it there.
      if (m_fTimer <= 0.0f) StartState(eState::DELAY);
      break;
    }
    case eState::HOMING: {
      // The homing duration is authored above 0.
      float t = 1.0f - m_fTimer / m_fHomingDuration;
      if (m_bReversed) t = m_fTimer / m_fHomingDuration;
      const glm::vec3 to = TargetPosition(m_EndTransform);
      // Starts from the stored burst point, not the icon's current position, so a moving end
      // target changes only the far end of the path.
      Place(glm::mix(m_fExplosionPosition, to, m_HomingPositionCurve.Evaluate(t)), m_HomingScaleCurve.Evaluate(t));
      if (m_fTimer <= 0.0f) StartState(eState::END);
      break;
    }
    case eState::END: break;
  }
}
