#pragma once
// Sizes its own rectangle to its layout content (a layout group's row or column, a
// label's text): per axis unconstrained, the minimum or the preferred size.
#include "engine/Component.h"

namespace engine {

class ContentSizeFitter final : public Component {
public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Fit(int axis);
  void LateUpdate() override;
};

}  // namespace engine
