#pragma once
// Fades every graphic below it: their alpha is multiplied by each group's alpha
// up the hierarchy.
#include "engine/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
  float alpha = 1.0f;
  // Product of the group alphas from this object up to the root.
  static float InheritedAlpha(const GameObject& object);
};

}  // namespace engine
