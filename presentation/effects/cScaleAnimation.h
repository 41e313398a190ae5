#pragma once
// A pop: the object's uniform scale follows a curve from its original scale towards
// the top scale over the duration, in unscaled time, each time it is played.
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "ui/IAwake.h"

namespace engine {
class Transform;
}

class cScaleAnimation : public engine::Component, public IAwake {
public:
  engine::Transform* m_ScaleObject = nullptr;  // own transform when not set
  float m_OriginalScale = 1.0f;
  float m_TopScale = 1.2f;
  engine::AnimationCurve m_Curve;
  float m_fDuration = 0.5f;
  float m_fTimer = 0.0f;

  void OnAwake() override;
  void OnEnable() override;
  void Update() override;
  void PlayScaleAnimation() { m_fTimer = m_fDuration; }

private:
  engine::Transform& target() const;
};
