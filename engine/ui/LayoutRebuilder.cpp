/*
 * Lays out a tree of rectangles and answers what size an object asks for. For each axis a rebuild
 * first fits sizes from the leaves up, then places children from the root down. Groups and fitters
 * call it from LateUpdate when HasControllerAbove finds none over them.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
T* Enabled(const GameObject& object) {
  T* c = object.GetComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// Children come first, because a fitter here measures content whose size their fitters may still
// change.
void FitUp(RectTransform& rect, int axis) {
  const Transform& t = rect.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    if (auto* r = child.GetComponent<RectTransform>(); r && child.activeInHierarchy()) FitUp(*r, axis);
  }
  if (auto* fitter = Enabled<ContentSizeFitter>(rect.gameObject())) fitter->Fit(axis);
}

void PlaceDown(RectTransform& rect, int axis) {
  // Before the children, as nested groups divide up the rectangle this call gives them.
  if (auto* group = Enabled<HorizontalOrVerticalLayoutGroup>(rect.gameObject())) group->SetChildrenAlongAxis(axis);
  const Transform& t = rect.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    if (auto* r = child.GetComponent<RectTransform>(); r && child.activeInHierarchy()) PlaceDown(*r, axis);
  }
}

}  // namespace

glm::vec3 LayoutUtility::GetLayoutSizes(const RectTransform& rect, int axis) {
  const GameObject& object = rect.gameObject();
  glm::vec3 sizes(0.0f);
  // A group takes precedence over a text on the same object; a text sets only the preferred size,
  // leaving its minimum at 0.
  if (auto* group = Enabled<HorizontalOrVerticalLayoutGroup>(object)) {
    sizes = group->LayoutSizes(axis);
  } else if (auto* text = Enabled<Text>(object)) {
    sizes.y = text->preferredSize()[axis];
  }
  if (auto* element = Enabled<LayoutElement>(object)) {
    const float min = axis == 0 ? element->minWidth : element->minHeight;
    const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
    const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
    // Zero is a real request and replaces the measured size; only negative values leave it alone.
    if (min >= 0.0f) sizes.x = min;
    if (preferred >= 0.0f) sizes.y = preferred;
    if (flexible >= 0.0f) sizes.z = flexible;
  }
  // Keeps preferred from falling below minimum, which the groups' sharing relies on: minimum 50
  // with a text of 30 gives 50.
  sizes.y = std::max(sizes.x, sizes.y);
  return sizes;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  // The x axis is finished first, so whatever reads widths during the y pass finds them final.
  for (int axis = 0; axis < 2; ++axis) {
    FitUp(root, axis);
    PlaceDown(root, axis);
  }
}

bool LayoutRebuilder::HasControllerAbove(const Component& component) {
  // Starts at the parent, so a component does not count itself or others on its own object.
  for (const Transform* t = component.transform().parent(); t; t = t->parent()) {
    const GameObject& object = t->gameObject();
    if (Enabled<HorizontalOrVerticalLayoutGroup>(object) || Enabled<ContentSizeFitter>(object)) return true;
  }
  return false;
}

}  // namespace engine
