#pragma once
// The title's career button pulses, a moment after its page comes up, only while the
// player has not yet passed the first level.
#include "engine/Component.h"

namespace engine {
class Animator;
}

class cCareerButtonPulse : public engine::Component {
public:
  static constexpr float kDelay = 1.5f;  // seconds of game time after the enable

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  engine::Animator* m_Animator = nullptr;
  float m_fDelayTimer = 0.0f;
  bool bPulse = false;
};
