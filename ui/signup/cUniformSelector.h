#pragma once
// The kit selector on the skills page: browse every team's kit on the preview, wear an
// unlocked one by leaving the selector on it, and unlock others with Surge points.
// Buying unlocks a kit; it is worn only once the selector is left on it.
#include "engine/Component.h"
#include "ui/IAwake.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class cCharacterPreview;
class cTeamData;

class cUniformSelector : public engine::Component, public IAwake {
public:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void RefreshModel();
  void RefreshUI();
  void OnHoldDownStarted(int dir);
  void OnHoldDownEnded();
  void TryPurchaseSelectedTeam();
  // The popup's yes: the kit asked about is bought if it is still locked and still
  // affordable now.
  void ConfirmPurchaseSelectedTeam();

  // The page's parts and this selector under `parent`.
  static cUniformSelector* Build(engine::GameObject& parent);

  cCharacterPreview* m_Character = nullptr;
  engine::GameObject* m_LockedHolder = nullptr;
  engine::Text* m_CostText = nullptr;
  engine::Text* m_TeamNameText = nullptr;
  engine::Text* m_ArrayIndexText = nullptr;
  int m_nTeamPrice = 10;
  float m_fShortHoldInterval = 1.0f;
  float m_fLongHoldInterval = 0.2f;
  float m_fIntervalTimer = 0.0f;
  int m_nHoldCount = 0;
  int m_nPressedState = 0;
  int m_nOriginalTeamIndex = -1;
  int m_nSelectedTeamIndex = -1;
  int m_nLastTeamIndex = -1;
  // The kit the open purchase popup asks about.
  int m_nPurchaseTeamIndex = -1;

private:
  bool IsUnlocked(int index) const;
  const cTeamData* SelectedTeam() const;
  static void Click(bool denied);
};
