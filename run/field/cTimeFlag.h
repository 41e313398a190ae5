#pragma once
// A time flag on the pitch: a trigger volume that adds bonus seconds to the run's
// time limit the first time the runner passes through it after it is enabled.
#include "engine/Component.h"

class cTimeFlag : public engine::Component {
public:
  void SetTimeBonus(float seconds) { m_BonusTimeInSeconds = seconds; }

  void OnEnable() override { m_bUsedFlag = false; }
  void OnTriggerEnter(engine::Collider& other) override;

  float m_BonusTimeInSeconds = -1.0f;  // set by the level builder
  bool m_bUsedFlag = false;
};
