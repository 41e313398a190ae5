#pragma once
// The career map page's own part: the traits button, shown once some skill is
// unlocked, and pulsing while the skill tutorial waits.
#include "engine/Component.h"
#include "ui/IAwake.h"

#include <memory>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class cTraitsUpgradeData;

class cLevelSelectScreen : public engine::Component, public IAwake {
public:
  engine::GameObject* m_TraitsButton = nullptr;
  engine::Animator* m_TraitButtonAnimator = nullptr;
  engine::GameObject* m_HomeButton = nullptr;  // the page's way back to the title
  bool m_bUnlocked = false;
  std::shared_ptr<cTraitsUpgradeData> m_TraitsUpgradeData;

  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowTraits(bool show);
  void ForceShowForFtue();
  void RefreshTraitsButton();
  void SetTraitsCallToAction(bool on);
};
