#include "engine/render/RectTransform.h"

#include "engine/render/Canvas.h"

namespace engine {

UIRect RectTransform::canvasRect() const {
  Canvas* own = GetComponent<Canvas>();
  if (own && own->isRootCanvas()) return {glm::vec2(0.0f), own->size()};
  const UIRect parent = parentRect();
  const glm::vec2 anchorLo = parent.min + parent.size * anchorMin;
  const glm::vec2 anchorHi = parent.min + parent.size * anchorMax;
  glm::vec2 size = anchorHi - anchorLo + sizeDelta;
  const glm::vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition;
  size *= glm::vec2(transform().localScale());
  return {pivotAt - size * pivot, size};
}

UIRect RectTransform::parentRect() const {
  if (Transform* p = transform().parent()) {
    if (auto* pr = p->gameObject().GetComponent<RectTransform>()) return pr->canvasRect();
    if (auto* pc = p->gameObject().GetComponentInParent<Canvas>()) return {glm::vec2(0.0f), pc->rootCanvas()->size()};
  }
  return {};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  sizeDelta[axis] = size - parentRect().size[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
  const bool far = edge == Edge::Right || edge == Edge::Top;
  anchorMin[axis] = anchorMax[axis] = far ? 1.0f : 0.0f;
  sizeDelta[axis] = size;
  anchoredPosition[axis] = far ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screen) const {
  Canvas* canvas = GetComponentInParent<Canvas>();
  if (!canvas) return false;
  return canvasRect().Contains(screen / canvas->scaleFactor());
}

}  // namespace engine
