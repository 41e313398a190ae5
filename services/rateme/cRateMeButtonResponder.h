#pragma once
// Two handlers a rate popup's buttons can be bound to: rate now, or later.
#include "engine/Component.h"

class cRateMeButtonResponder : public engine::Component {
public:
  void DoRateMe();
  void DontRateMe();
};
