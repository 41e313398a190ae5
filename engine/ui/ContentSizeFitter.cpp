/*
 * Sets its rectangle's size from the layout sizes of its content. LateUpdate starts a rebuild,
 * which calls Fit once per axis.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/render/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
  auto* rect = GetComponent<RectTransform>();
  const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (!rect || mode == FitMode::Unconstrained) return;
  const glm::vec3 sizes = LayoutUtility::GetLayoutSizes(*rect, axis);
  rect->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.x : sizes.y);
}

void ContentSizeFitter::LateUpdate() {
  // A layout group or fitter higher up rebuilds this subtree too, so only the topmost one starts
  // the work.
  if (LayoutRebuilder::HasControllerAbove(*this)) return;
  if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace engine
