#pragma once
// Horizontal and vertical layout groups: place the active children (those not
// ignoring layout) in a row or a column inside the padding, `spacing` apart, sized
// from their layout sizes when the group controls them, and aligned by
// `childAlignment` when they leave room. The group's own layout sizes are those of
// its row or column. Layout runs after the frame's updates (see LayoutRebuilder).
#include "engine/Component.h"
#include "engine/render/Text.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class RectTransform;
struct UIRect;

struct RectOffset {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

class HorizontalOrVerticalLayoutGroup : public Component {
public:
  RectOffset padding;
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = true, childControlHeight = true;
  bool childForceExpandWidth = true, childForceExpandHeight = true;
  bool reverseArrangement = false;

  bool isVertical() const { return m_bVertical; }
  // The group's minimum, preferred and flexible size along an axis (0 x, 1 y).
  glm::vec3 LayoutSizes(int axis) const;
  // Places and sizes the children along one axis in the group's current rectangle.
  void SetChildrenAlongAxis(int axis);
  void LateUpdate() override;

protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_bVertical(vertical) {}

private:
  std::vector<RectTransform*> Children() const;
  glm::vec3 ChildSizes(RectTransform& child, int axis, const UIRect& area) const;
  float AlignmentOnAxis(int axis) const;
  float StartOffset(int axis, float available, float requiredWithoutPadding) const;
  float Padding(int axis) const;
  bool m_bVertical;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
