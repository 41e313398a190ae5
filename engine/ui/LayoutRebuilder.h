#pragma once
// The layout pass. Every layout controller (group or size fitter) that has none
// above it lays its subtree out after the frame's updates; a scroll view forces the
// pass on its content before it reads its bounds. Per axis, size fitters are applied
// from the leaves up, then groups place their children from the root down.
#include "engine/Component.h"

#include <glm/vec3.hpp>

namespace engine {

class RectTransform;

class LayoutUtility {
public:
  // Minimum, preferred (never below the minimum) and flexible size of an element
  // along an axis: a layout element's set values first, else a group's or a label's.
  static glm::vec3 GetLayoutSizes(const RectTransform& rect, int axis);
  static float GetMinSize(const RectTransform& rect, int axis) { return GetLayoutSizes(rect, axis).x; }
  static float GetPreferredSize(const RectTransform& rect, int axis) { return GetLayoutSizes(rect, axis).y; }
  static float GetFlexibleSize(const RectTransform& rect, int axis) { return GetLayoutSizes(rect, axis).z; }
};

class LayoutRebuilder {
public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Whether some enabled layout controller sits above this object.
  static bool HasControllerAbove(const Component& component);
};

}  // namespace engine
