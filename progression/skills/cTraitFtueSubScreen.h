#pragma once
// The truck tutorial's overlay on the skills page: while it runs, its own objects
// (the dimmer, the pointer, the pulsing upgrade button) are on and the objects that
// would lead away are off. The game flow arms it; buying the truck's second tier
// ends it.
#include "engine/Component.h"
#include "ui/IAwake.h"

#include <vector>

namespace engine {
class GameObject;
}

class cTraitFtueSubScreen : public engine::Component, public IAwake {
public:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetFtueActive(bool active);

  bool m_bHideHomeButtonWhenActive = true;
  bool m_bShowHomeButtonOnDisable = true;
  std::vector<engine::GameObject*> m_FtueShownObjects;
  std::vector<engine::GameObject*> m_FtueHiddenObjects;
  bool m_bShowingFtue = false;
};
