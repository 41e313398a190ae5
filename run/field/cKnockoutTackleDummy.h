#pragma once
// The trigger of a tackle-dummy row: the runner running in knocks the row's dummy over.
#include "engine/Component.h"

class cKnockoutTackleDummy : public engine::Component {
public:
  void OnTriggerEnter(engine::Collider& other) override;
};
