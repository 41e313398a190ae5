#pragma once
// How a canvas's units map to pixels: constant, or scaled so that the reference
// resolution fits the screen (matching width, height or a blend of both).
#include "engine/Component.h"

#include <glm/glm.hpp>

namespace engine {

class CanvasScaler final : public Component {
public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;  // 0 width, 1 height
  float scaleFactor = 1.0f;         // ConstantPixelSize

  // Pixels per canvas unit on a target of that size.
  float ComputeScaleFactor(float width, float height) const;
};

}  // namespace engine
