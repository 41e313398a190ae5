#pragma once
// The end zone's score display. For now the builder's call; the score object comes
// with the zones.
#include "engine/Component.h"

class cEndZone : public engine::Component {
public:
  void Init() {}
};
