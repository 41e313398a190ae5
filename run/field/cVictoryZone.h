#pragma once
// The touchdown zone: the runner reaching it scores the touchdown.
#include "run/field/cZoneTrigger.h"

class cVictoryZone : public cZoneTrigger {
public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
