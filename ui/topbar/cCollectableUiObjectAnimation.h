#pragma once
// A collect flight: bursts of small icons sent from where something was earned to its
// counter. The icons are a pool made once at wake-up and reused in turn; a burst
// larger than the pool restarts icons of the same burst.
#include "engine/Component.h"
#include "ui/IAwake.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
class cCollectableUiObjectParticle;

class cCollectableUiObjectAnimation : public engine::Component, public IAwake {
public:
  void OnAwake() override;
  void OnEnable() override;

  // One burst of n icons (n = nOverrideAmount, else the burst size) sharing nTotalValue;
  // the first icon takes the remainder.
  void PlayAnimation(int nOverrideAmount, int nTotalValue);
  // A burst flying the other way, carrying no value.
  void PlayReversedAnimation(int nOverrideAmount);
  // One icon whose label shows the text.
  void PlayAnimationWithDisplayText(const std::string& text);
  // Each target given replaces the one in use.
  void SetTargetTransforms(engine::RectTransform* start, engine::RectTransform* end);
  void RestoreOriginalTargetTransforms();
  float GetTotalDuration(int nOverrideAmount) const;
  int GetActiveParticleCount() const;
  // Switches every running icon off; the value they were still carrying.
  int GetRemainingValueAndDisableParticles();

  engine::Transform* m_ParticleHolder = nullptr;
  cCollectableUiObjectParticle* m_ParticleExample = nullptr;
  engine::RectTransform* m_OriginalStartTransform = nullptr;
  engine::RectTransform* m_OriginalEndTransform = nullptr;
  engine::RectTransform* m_StartTransform = nullptr;
  engine::RectTransform* m_EndTransform = nullptr;
  int m_nParticleCount = 10;
  int m_nParticlesPerBurst = 5;
  float m_fPerParticleDelay = 0.1f;
  int m_ParticleIndex = 0;
  std::vector<cCollectableUiObjectParticle*> m_ParticlePool;

private:
  cCollectableUiObjectParticle* NextParticle();
  cCollectableUiObjectParticle* CopyOfExample(int index);
};
