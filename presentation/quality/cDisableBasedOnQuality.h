#pragma once
// Switches a component (or its whole object) off on levels below a mark, once at creation.
#include "engine/Component.h"
#include "presentation/quality/cQualityManager.h"

class cDisableBasedOnQuality : public engine::Component {
public:
  void Awake() override;

  engine::Component* m_ScriptToDisable = nullptr;
  cQualityManager::eQuality m_DisableBelow = cQualityManager::eQuality::LOW;
};
