/*
 * Finds the visible area of a UI object by walking up its parents and intersecting the rectangles
 * of the active masks.
 */
#include "engine/render/RectMask2D.h"

#include "engine/render/Canvas.h"

#include <glm/common.hpp>

namespace engine {

UIRect RectMask2D::Intersect(const UIRect& rect, const UIRect& clip) {
  // Spans 0..10 and 20..30 give min 20 and max 10, so a size of -10.
  const glm::vec2 min = glm::max(rect.min, clip.min);
  return {min, glm::min(rect.max(), clip.max()) - min};
}

std::optional<UIRect> RectMask2D::ClipRectFor(const GameObject& object) {
  std::optional<UIRect> clip;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const GameObject& holder = t->gameObject();
    for (RectMask2D* mask : holder.GetComponents<RectMask2D>()) {
      auto* rect = mask->isActiveAndEnabled() ? holder.GetComponent<RectTransform>() : nullptr;
      if (!rect) continue;
      clip = clip ? Intersect(*clip, rect->canvasRect()) : rect->canvasRect();
    }
    // Tested after the mask loop, so masks on the canvas's own object still count.
    if (auto* canvas = holder.GetComponent<Canvas>(); canvas && canvas->sortingCanvas() == canvas) break;
  }
  return clip;
}

}  // namespace engine
