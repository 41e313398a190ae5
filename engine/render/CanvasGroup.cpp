/*
 * Walks from the object itself up to the root, multiplying in enabled groups: 0.5 under 0.5 gives
 * 0.25.
 */
#include "engine/render/CanvasGroup.h"

namespace engine {

float CanvasGroup::InheritedAlpha(const GameObject& object) {
  float a = 1.0f;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
      if (g->enabled()) a *= g->alpha;
  return a;
}

}  // namespace engine
