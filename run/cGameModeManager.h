#pragma once
// The in-run manager. For now only the run's remaining time, which time flags add
// to; the run itself comes with the in-run state machine.
#include "engine/Component.h"

class cGameModeManager : public engine::Component {
public:
  float m_fCountdownTimer = 0.0f;  // seconds left of the level's time limit
};
