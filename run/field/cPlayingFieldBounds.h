#pragma once
// The playing field: the runner leaving it is out of bounds; a defender recovers.
#include "run/field/cZoneTrigger.h"

class cPlayingFieldBounds : public cZoneTrigger {
public:
  void OnTriggerExit(engine::Collider& other) override;
};
