/*
 * Computes the sizes of a row or column and places its children in it, one axis at a time.
 * LayoutSizes adds up the children's minimum, preferred and flexible sizes, which for nested
 * groups come from their own LayoutSizes. SetChildrenAlongAxis then shares out the group's actual
 * rectangle by those sums, so the children should have been fitted before it runs, as
 * LayoutRebuilder does.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

namespace engine {

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  const Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    auto* rect = child.GetComponent<RectTransform>();
    if (!rect || !child.activeInHierarchy()) continue;
    auto* element = child.GetComponent<LayoutElement>();
    // A disabled LayoutElement does not exclude its child.
    if (element && element->enabled() && element->ignoreLayout) continue;
    children.push_back(rect);
  }
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  return children;
}

float HorizontalOrVerticalLayoutGroup::Padding(int axis) const {
  return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

// A child's (min, preferred, flexible): its own size when the group leaves its size alone.
// `area` is the rectangle the children are placed in (RectTransform::ChildArea).
glm::vec3 HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, const UIRect& area) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  glm::vec3 sizes;
  if (control) {
    sizes = LayoutUtility::GetLayoutSizes(child, axis);
  } else {
    const float own = child.canvasRectIn(area).size[axis];
    sizes = {own, own, 0.0f};
  }
  // Forced expansion gives each child at least one share of the spare room, but keeps a larger
  // share it asked for.
  if (expand) sizes.z = std::max(sizes.z, 1.0f);
  return sizes;
}

glm::vec3 HorizontalOrVerticalLayoutGroup::LayoutSizes(int axis) const {
  const float pad = Padding(axis);
  // True when the axis runs across the line: y for a row, x for a column. There the largest child
  // decides; along the line the sizes add up.
  const bool across = m_bVertical != (axis == 1);
  glm::vec3 total(pad, pad, 0.0f);
  const std::vector<RectTransform*> children = Children();
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  // Only children whose size the group leaves alone need the rectangle they sit in.
  const UIRect area = control || children.empty() ? UIRect{} : RectTransform::ChildArea(transform());
  for (RectTransform* child : children) {
    const glm::vec3 s = ChildSizes(*child, axis, area);
    if (across) {
      total.x = std::max(s.x + pad, total.x);
      total.y = std::max(s.y + pad, total.y);
      total.z = std::max(s.z, total.z);
    } else {
      total += glm::vec3(s.x + spacing, s.y + spacing, s.z);
    }
  }
  // Each child added one spacing, one more than there are gaps. Two children of minimum 10 and
  // preferred 40, with spacing 5 and padding 8 in all, come to 33 and 93.
  if (!across && !children.empty()) {
    total.x -= spacing;
    total.y -= spacing;
  }
  total.y = std::max(total.x, total.y);
  return total;
}

float HorizontalOrVerticalLayoutGroup::AlignmentOnAxis(int axis) const {
  // Relies on the anchors being numbered row by row, three to a row: 5 gives 1 on x and 0.5 on y.
  const int anchor = static_cast<int>(childAlignment);
  return axis == 0 ? (anchor % 3) * 0.5f : (anchor / 3) * 0.5f;  // y counts from the top
}

float HorizontalOrVerticalLayoutGroup::StartOffset(int axis, float available, float requiredWithoutPadding) const {
  // Room of 100, a need of 40 and padding of 10 before and 20 after leave 30; centred, the start
  // is 10 + 15 = 25.
  const float surplus = available - (requiredWithoutPadding + Padding(axis));
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  auto* own = GetComponent<RectTransform>();
  if (!own) return;
  // Placing a child changes only that child: the group's rectangle holds for the whole pass.
  const UIRect area = own->canvasRect();
  const float size = area.size[axis];
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = AlignmentOnAxis(axis);
  const auto edge = axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top;
  auto place = [&](RectTransform& child, float pos, float cell, float childOwn) {
    if (control) {
      child.SetInsetAndSizeFromParentEdge(edge, pos, cell);
    } else {
      // An uncontrolled child keeps its size and is aligned in its cell: 30 in a cell of 50,
      // centred, starts 10 in.
      child.SetInsetAndSizeFromParentEdge(edge, pos + (cell - childOwn) * alignment, childOwn);
    }
  };
  const std::vector<RectTransform*> children = Children();
  // Across the line the children do not share room: each gets its own extent and offset.
  if (m_bVertical != (axis == 1)) {
    const float inner = size - Padding(axis);
    for (RectTransform* child : children) {
      const glm::vec3 s = ChildSizes(*child, axis, area);
      const float required = std::clamp(inner, s.x, s.z > 0.0f ? size : s.y);
      place(*child, StartOffset(axis, size, required), required, child->canvasRectIn(area).size[axis]);
    }
    return;
  }
  const glm::vec3 total = LayoutSizes(axis);
  float pos = axis == 0 ? padding.left : padding.top;
  float perFlexible = 0.0f;
  const float surplus = size - total.y;
  if (surplus > 0.0f) {
    // With no flexible child the line moves as a whole by the alignment. The padding is taken off
    // the total because StartOffset adds it again.
    if (total.z == 0.0f) pos = StartOffset(axis, size, total.y - Padding(axis));
    else perFlexible = surplus / total.z;
  }
  // How far cells grow from minimum to preferred. With totals of 33 and 93 and a size of 63 this
  // is 0.5, so children of 10 to 40 get 25. Below the minimum it is 0 and the line overruns the
  // group. The test avoids dividing by zero.
  const float minToPreferred =
      total.x != total.y ? std::clamp((size - total.x) / (total.y - total.x), 0.0f, 1.0f) : 0.0f;
  for (RectTransform* child : children) {
    const glm::vec3 s = ChildSizes(*child, axis, area);
    // At most one of the two growth terms is partial: flexible shares appear only once every child
    // has its preferred size. At size 113 in that example, two shares split 20 and each cell is
    // 50.
    const float cell = s.x + (s.y - s.x) * minToPreferred + s.z * perFlexible;
    place(*child, pos, cell, child->canvasRectIn(area).size[axis]);
    pos += cell + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::LateUpdate() {
  if (LayoutRebuilder::HasControllerAbove(*this)) return;
  if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace engine
