#pragma once
// The quality levels. For now the level the run reads, which stays at its field
// default; choosing and applying levels comes with the quality manager itself.
#include "engine/Component.h"

class cQualityManager : public engine::Component {
public:
  enum class eQuality : int { LOW = 0, MEDIUM = 1, HIGH = 2 };

  void Awake() override;
  eQuality GetQualityLevel() const { return m_CurrentQuality; }

  eQuality m_CurrentQuality = eQuality::HIGH;
};
