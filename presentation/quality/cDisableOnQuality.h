#pragma once
// Trims an object on weaker levels, once at creation: switches it off, swaps its
// shader for a cheaper one, or drops its shadows. A later level change does not
// re-apply it.
#include "engine/Component.h"

namespace engine {
class Shader;
}

class cDisableOnQuality : public engine::Component {
public:
  void Awake() override;

  bool m_bDisableOnLow = false;
  // Acts on LOW as well: every level below HIGH.
  bool m_bDisableOnMedium = false;
  engine::Shader* m_ShaderToSwap = nullptr;
  bool m_bDisableShadowsOnLowEnd = false;
};
