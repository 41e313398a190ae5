#pragma once
// Steps every clip player after the animators have advanced in the frame.
#include "engine/Module.h"

#include <vector>

namespace engine {

class ClipPlayer;

class ClipPlayerModule final : public Module {
public:
  void OnAnimate(float deltaTime, float unscaledDeltaTime) override;
  // The running engine's module, added (after the animators' own) when missing.
  static ClipPlayerModule& Ensure();

private:
  std::vector<ClipPlayer*> m_Walk;  // this frame's players
};

}  // namespace engine
