#pragma once
// The rectangle of a UI element inside its parent's rectangle (or its canvas):
// anchors as fractions of the parent, a pivot, an offset and a size, in canvas
// units (the canvas scaler's reference pixels), y up from the bottom left.
#include "engine/Component.h"

#include <glm/glm.hpp>

namespace engine {

class Canvas;

struct UIRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};
  glm::vec2 max() const { return min + size; }
  bool Contains(const glm::vec2& p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

class RectTransform final : public Component {
public:
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  // Stretches over the whole parent.
  void Fill() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    sizeDelta = anchoredPosition = glm::vec2(0.0f);
  }
  // The rectangle within the canvas, after the parents' rectangles and the local
  // scale (about the pivot).
  UIRect canvasRect() const;
  // The same, given parentRect() already: a layout placing many children works their
  // parent's rectangle out once, not once for each of them.
  UIRect canvasRectIn(const UIRect& parent) const;
  // The rectangle the anchors are fractions of: the parent's, else the canvas's.
  UIRect parentRect() const;
  // The rectangle the children of `parent` are placed in (their parentRect()).
  static UIRect ChildArea(const Transform& parent);
  // Size along one axis (0 x, 1 y) in canvas units, whatever the anchors stretch.
  void SetSizeWithCurrentAnchors(int axis, float size);
  enum class Edge { Left, Right, Bottom, Top };
  // Anchors to one edge of the parent, `inset` from it, `size` long (layout uses it).
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Whether a screen point (pixels from the bottom left) falls inside the
  // rectangle, for touches on overlay canvases.
  bool ContainsScreenPoint(const glm::vec2& screen) const;

private:
  // Its own canvas when that is a root canvas: its rectangle is then the canvas's.
  const Canvas* OwnRootCanvas() const;
  UIRect PlaceIn(const UIRect& parent) const;
};

}  // namespace engine
