#pragma once
// How a defender jumps an obstacle: the look-ahead and the jump's impulses. Authored
// data; the constructor holds the values a new asset starts with.
#include "core/cJsonIO.h"
#include "engine/physics/LayerMask.h"

#include <memory>
#include <string>

class cAIJumpingData {
public:
  static constexpr const char* kPath = "characters/ai_jumping_data.json";

  engine::LayerMask m_JumpOverLayer;
  float m_fDistanceCheck = 1.5f;
  float m_fDistanceCheckHeightOffset = 0.4f;
  float m_fJumpUpForce = 550.0f;
  float m_fJumpForwardForce = 600.0f;

  static std::shared_ptr<cAIJumpingData> FromJson(const cJsonIO::Json& json);
  // The asset below the content folder; the constructor values when it is missing.
  static std::shared_ptr<cAIJumpingData> Load(const std::string& path = kPath);
};
