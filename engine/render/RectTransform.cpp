/*
 * Turns anchors, pivot, offset and size into a rectangle in canvas units, and back for the
 * setters. canvasRect asks for the parent's area, which asks for the parent's canvasRect, and so
 * on up to a root canvas. Nothing is cached, so each query repeats that climb.
 */
#include "engine/render/RectTransform.h"

#include "engine/render/Canvas.h"

namespace engine {

UIRect RectTransform::canvasRect() const {
  if (const Canvas* root = OwnRootCanvas()) return {glm::vec2(0.0f), root->size()};
  return PlaceIn(parentRect());
}

UIRect RectTransform::canvasRectIn(const UIRect& parent) const {
  if (const Canvas* root = OwnRootCanvas()) return {glm::vec2(0.0f), root->size()};
  return PlaceIn(parent);
}

UIRect RectTransform::parentRect() const {
  if (const Transform* p = transform().parent()) return ChildArea(*p);
  return {};
}

UIRect RectTransform::ChildArea(const Transform& parent) {
  const GameObject& object = parent.gameObject();
  if (auto* pr = object.GetComponent<RectTransform>()) return pr->canvasRect();
  // A parent without a rectangle of its own gives its children the whole root canvas.
  if (auto* pc = object.GetComponentInParent<Canvas>()) return {glm::vec2(0.0f), pc->rootCanvas()->size()};
  return {};
}

const Canvas* RectTransform::OwnRootCanvas() const {
  const Canvas* own = GetComponent<Canvas>();
  return own && own->isRootCanvas() ? own : nullptr;
}

UIRect RectTransform::PlaceIn(const UIRect& parent) const {
  const glm::vec2 anchorLo = parent.min + parent.size * anchorMin;
  const glm::vec2 anchorHi = parent.min + parent.size * anchorMax;
  // With a parent 0..200 wide, anchors 0.25 and 0.75, sizeDelta -20, pivot 0.5 and offset 10, the
  // size is 80 and the pivot sits at 110, giving 70..150. A local scale of 0.5 shrinks that about
  // the pivot to 90..130.
  glm::vec2 size = anchorHi - anchorLo + sizeDelta;
  const glm::vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition;
  size *= glm::vec2(transform().localScale());
  return {pivotAt - size * pivot, size};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  // Solves PlaceIn for sizeDelta, before local scale: 80 wanted between those anchors is 80 - 100
  // = -20.
  sizeDelta[axis] = size - parentRect().size[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
  const bool far = edge == Edge::Right || edge == Edge::Top;
  anchorMin[axis] = anchorMax[axis] = far ? 1.0f : 0.0f;
  sizeDelta[axis] = size;
  // For the right edge, inset 10, size 50 and pivot 0.5 give -35, so the rectangle spans -60..-10
  // from that edge.
  anchoredPosition[axis] = far ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screen) const {
  Canvas* canvas = GetComponentInParent<Canvas>();
  if (!canvas) return false;
  return canvasRect().Contains(screen / canvas->scaleFactor());
}

}  // namespace engine
