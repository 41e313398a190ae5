#pragma once
// The frame's animation step: advances every animator. The first animator that
// wakes adds the module to the running engine, so nothing else needs to set it up.
#include "engine/Module.h"

#include <vector>

namespace engine {

class Animator;

class AnimationModule final : public Module {
public:
  void OnAnimate(float deltaTime, float unscaledDeltaTime) override;
  // The running engine's module, added when missing.
  static AnimationModule& Ensure();

private:
  std::vector<Animator*> m_Walk;  // this frame's animators
};

}  // namespace engine
