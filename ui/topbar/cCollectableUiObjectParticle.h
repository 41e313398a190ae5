#pragma once
// One icon of a collect flight: it waits its stagger delay, bursts out from the start
// target, pauses, then homes in on the end target, and switches itself off. Positions
// are in canvas units of the flight's holder; the targets are followed every frame,
// so a moving counter is still reached.
#include "engine/AnimationCurve.h"
#include "engine/Component.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class cCollectableUiObjectParticle : public engine::Component {
public:
  enum class eState : int { START = 0, EXPLOSION = 1, DELAY = 2, HOMING = 3, END = 4 };

  void Play(float delay);
  void PlayReversed(float delay);
  void Stop();
  void SetStartAndEndTransforms(engine::RectTransform* start, engine::RectTransform* end);
  void SetDisplayText(const std::string& text);
  void StartState(eState state);
  void Update() override;

  // The canvas point at the centre of a target, in the holder's space.
  glm::vec3 TargetPosition(const engine::RectTransform* target) const;

  int m_nValue = 0;
  engine::RectTransform* m_StartTransform = nullptr;
  engine::RectTransform* m_EndTransform = nullptr;
  eState m_State = eState::END;
  float m_fTimer = 0.0f;
  float m_fStartDuration = 0.0f;
  float m_fExplosionDuration = 0.3f;
  float m_fDelayDuration = 0.15f;
  float m_fHomingDuration = 0.5f;
  glm::vec2 m_fExplosionMinMaxDistance{40.0f, 60.0f};
  glm::vec3 m_fExplosionPosition{0.0f};
  engine::AnimationCurve m_ExplosionPositionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve m_ExplosionScaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve m_HomingPositionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve m_HomingScaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 0.6f);
  engine::Text* m_DisplayText = nullptr;
  bool m_bReversed = false;

private:
  void Place(const glm::vec3& position, float scale);
};
