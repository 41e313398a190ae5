#pragma once
// A coin counter. Live, it shows the store's coin balance, re-read one frame after a
// coin balance change; held (`SetDelayedForAnimation`), it shows an amount that callers
// move as collect icons arrive, until a refresh without delay drops the hold. The label
// pops when the amount changes.
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>

namespace engine {
class Text;
}
namespace platform::virtualgoods {
struct VirtualItem;
}

class cCoinsDisplay : public engine::Component {
public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Refresh();
  virtual void ModifyValueAndRefresh(int nAmount);
  virtual void RefreshWithoutDelay();
  virtual void RefreshAfterPurchase() { m_bRefreshAfterPurchase = true; }
  void SetDelayedForAnimation(bool bDelayed);
  void RefreshWithoutDelayAfterSeconds(float seconds) { m_fDelayRefresh = seconds; }
  bool IsDisplayMatchingStore() const { return m_CurrentAmount == m_nDelayedAmount; }
  // The amount the label shows now.
  int ShownAmount() const { return m_bDelayedForAnimation ? m_nDelayedAmount : m_CurrentAmount; }

  engine::Text* m_Text = nullptr;
  int m_CurrentAmount = -1;
  bool m_bDelayedForAnimation = false;
  int m_nDelayedAmount = -1;
  bool m_bRefreshAfterPurchase = false;
  bool m_bScaleWhenChanged = true;
  float m_fScaleTime = 0.75f;
  float m_fScaleTimeCounter = 0.0f;
  float m_fScaleFactor = 3.0f;
  engine::AnimationCurve m_ScaleCurve;
  bool m_bOnEnableRefresh = false;
  float m_fDelayRefresh = 0.0f;
  bool m_bModifyAndRefresh = false;

private:
  void OnBalanceChanged(const platform::virtualgoods::VirtualItem& item);
  engine::Routine RefreshNextFrame();
  void SetLabelScale(float scale);
  int m_CurrencyHandler = 0, m_GoodHandler = 0;
};
