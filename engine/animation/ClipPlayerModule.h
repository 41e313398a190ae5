#pragma once
// Steps every clip player after the animators have advanced in the frame.
#include "engine/Module.h"

namespace engine {

class ClipPlayerModule final : public Module {
public:
  void OnAnimate(float deltaTime, float unscaledDeltaTime) override;
  // The running engine's module, added (after the animators' own) when missing.
  static ClipPlayerModule& Ensure();
};

}  // namespace engine
