#pragma once
// A danger area: the runner entering it leaves the field; a defender recovers.
#include "run/field/cZoneTrigger.h"

class cDangerZone : public cZoneTrigger {
public:
  void OnTriggerEnter(engine::Collider& other) override;
};
