#include "engine/render/RectTransform.h"

#include "engine/render/Canvas.h"

namespace engine {

UIRect RectTransform::canvasRect() const {
  Canvas* own = GetComponent<Canvas>();
  if (own && own->isRootCanvas()) return {glm::vec2(0.0f), own->size()};
  UIRect parent;
  if (Transform* p = transform().parent()) {
    if (auto* pr = p->gameObject().GetComponent<RectTransform>()) {
      parent = pr->canvasRect();
    } else if (auto* pc = p->gameObject().GetComponentInParent<Canvas>()) {
      parent = {glm::vec2(0.0f), pc->rootCanvas()->size()};
    }
  }
  const glm::vec2 anchorLo = parent.min + parent.size * anchorMin;
  const glm::vec2 anchorHi = parent.min + parent.size * anchorMax;
  glm::vec2 size = anchorHi - anchorLo + sizeDelta;
  const glm::vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition;
  size *= glm::vec2(transform().localScale());
  return {pivotAt - size * pivot, size};
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screen) const {
  Canvas* canvas = GetComponentInParent<Canvas>();
  if (!canvas) return false;
  return canvasRect().Contains(screen / canvas->scaleFactor());
}

}  // namespace engine
