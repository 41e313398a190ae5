#pragma once
// A multiplier pickup: the runner collects it in the countdown or in play to raise
// the score multiplier by one.
#include "engine/Object.h"
#include "run/field/cZoneTrigger.h"

class cEditableObstacle;

class cPointsMultiplierZone : public cZoneTrigger {
public:
  engine::Handle<cEditableObstacle> m_Obstacle;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Collected(bool bNoEffect) override;
};
