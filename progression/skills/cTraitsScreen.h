#pragma once
// The skills page: the four skills with their tier bars and next-tier prices, sold
// tier by tier for Surge points through the generic popup; the skill info popup and
// the truck tutorial's overlay live on it too.
#include "engine/Component.h"
#include "progression/eTrait.h"
#include "ui/IAwake.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine
class cTraitsUpgradeData;
class cTraitPupupWindow;
class cTraitFtueSubScreen;
class cUniformSelector;

class cTraitsScreen : public engine::Component, public IAwake {
public:
  // One skill's objects on the page.
  struct sTraitWidgets {
    engine::Text* m_TitleText = nullptr;
    engine::Text* m_GoldTitleText = nullptr;  // shown instead at the top tier
    engine::GameObject* m_UpgradeButton = nullptr;
    engine::GameObject* m_UnlockedHolder = nullptr;
    engine::GameObject* m_LockedHolder = nullptr;
    engine::Text* m_CostText = nullptr;
    engine::Text* m_LevelText = nullptr;
    std::vector<engine::GameObject*> m_RedBars;   // bar k lit below tier k + 1
    std::vector<engine::GameObject*> m_GoldBars;  // all lit at the top tier
  };
  // The order the page draws and redraws the skills in.
  static constexpr std::array<eTrait, 4> kPageOrder = {eTrait::SURGE_MODE, eTrait::TRUCK, eTrait::JUMP, eTrait::SPIN};
  static constexpr float kDeniedPitch = 0.6f;

  // Whether the career map was up when the page was opened (the way back goes there).
  static inline bool m_bCameFromLevelSelectScreen = false;

  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpgradeSurgeMode() { TryUpgradeTrait(eTrait::SURGE_MODE); }
  void UpgradeTruck() { TryUpgradeTrait(eTrait::TRUCK); }
  void UpgradeJump() { TryUpgradeTrait(eTrait::JUMP); }
  void UpgradeSpin() { TryUpgradeTrait(eTrait::SPIN); }
  // Asks to confirm the next tier, or says the points are not enough.
  void TryUpgradeTrait(eTrait trait);
  // The popup's Yes: takes the price and raises the tier.
  void OnPurchaseConfirm();
  void OnUpgradeButtonPressed();
  void UpdateBars();
  void ShowTraitInfoPopup(eTrait trait);

  sTraitWidgets& Widgets(eTrait trait);
  // The shared tier asset: the player manager's, or the page's own without one.
  cTraitsUpgradeData& TraitsData();
  // "UI/Traits/LevelText" with the tier for "[num]"; empty for tier 0 and below.
  static std::string LevelText(int tier);

  // The page's objects and this screen under a page's content.
  static cTraitsScreen* Build(engine::GameObject& content);

  std::shared_ptr<cTraitsUpgradeData> m_TraitsUpgradeData;
  cTraitPupupWindow* m_TraitInfoPopup = nullptr;
  // The page's kit selector; there only for a player who has signed up.
  cUniformSelector* m_UniformSelector = nullptr;
  cTraitFtueSubScreen* m_TraitFTUESubScreen = nullptr;
  eTrait m_PurchaseTrait = eTrait::SURGE_MODE;
  sTraitWidgets m_SurgeMode, m_Truck, m_Jump, m_Spin;
  engine::Text* m_FTUETruckCostText = nullptr;
  engine::Animator* m_FtueButtonAnim = nullptr;
};
