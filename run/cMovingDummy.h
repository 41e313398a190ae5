#pragma once
// A dummy sliding from side to side. For now the values the level data sets; the
// motion comes with the dummies themselves.
#include "engine/Component.h"

class cMovingDummy : public engine::Component {
public:
  float m_fMovementSpeed = 5.0f;
  float m_fMovementOffset = 0.0f;  // seconds

  void SetMovementSpeed(float speed) { m_fMovementSpeed = speed; }
};
