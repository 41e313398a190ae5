#pragma once
// A blinking text cursor: its object flips on and off at a fixed interval of game time
// while this is enabled, and is off while it is not.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

class cBlinkUnderscoreInText : public engine::Component {
public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  engine::GameObject* m_Item = nullptr;
  float m_fInterval = 0.5f;
  float m_fTimer = 0.0f;
  bool m_bUnderscoreShown = false;
};
