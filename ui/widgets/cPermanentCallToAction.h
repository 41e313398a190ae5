#pragma once
// A button that pulses whenever it is shown.
#include "engine/Component.h"

namespace engine {
class Animator;
}

class cPermanentCallToAction : public engine::Component {
public:
  // The pulsing buttons' animator parameters.
  static constexpr const char* kCallToAction = "call_to_action";
  static constexpr const char* kNormalTrigger = "Normal";

  void Awake() override;
  void OnEnable() override;

  engine::Animator* m_Animator = nullptr;
};
