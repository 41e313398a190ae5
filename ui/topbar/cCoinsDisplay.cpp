/*
 * Keeps two amounts: m_CurrentAmount, last read from the store, and m_nDelayedAmount, shown during
 * a hold. A held amount of -1 asks the next Refresh to take the store's balance. Store events lead
 * through a one-frame routine to Refresh, which writes the label and may start the pop that Update
 * then plays.
 */
#include "ui/topbar/cCoinsDisplay.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/render/Text.h"
#include "platform/virtualgoods/StoreEvents.h"
#include "platform/virtualgoods/VirtualItem.h"
#include "progression/ZelStore.h"
#include "progression/cGlobalData.h"
#include "progression/cZelStoreManager.h"
#include "ui/cUIManager.h"

#include <algorithm>
#include <string>

using platform::virtualgoods::StoreEvents;

void cCoinsDisplay::Awake() {
  if (Main::UIManager) Main::UIManager->RegisterCoinsDisplay(this);
  // The pop is played from the curve, so a display without keys gives it up here.
  if (m_bScaleWhenChanged && m_ScaleCurve.keys().empty()) m_bScaleWhenChanged = false;
}

void cCoinsDisplay::OnEnable() {
  using Item = platform::virtualgoods::VirtualItem;
  m_CurrencyHandler = StoreEvents::OnCurrencyBalanceChanged.Add([this](const Item& item, int, int) { OnBalanceChanged(item); });
  m_GoodHandler = StoreEvents::OnGoodBalanceChanged.Add([this](const Item& item, int, int) { OnBalanceChanged(item); });
  m_nDelayedAmount = -1;
  if (m_bScaleWhenChanged) {
    // Lets the refresh below fill in the balance without popping the label each time the display
    // opens.
    m_bOnEnableRefresh = true;
    m_fScaleTimeCounter = 0.0f;
    SetLabelScale(1.0f);
  }
  Refresh();
}

void cCoinsDisplay::OnDisable() {
  // The handlers hold a plain pointer to this display, so they must not outlast its enabled time.
  StoreEvents::OnCurrencyBalanceChanged.Remove(m_CurrencyHandler);
  StoreEvents::OnGoodBalanceChanged.Remove(m_GoodHandler);
  m_fDelayRefresh = 0.0f;
}

void cCoinsDisplay::OnBalanceChanged(const platform::virtualgoods::VirtualItem& item) {
  const auto it = cGlobalData::StringToStoreItemID.find(item.ItemId);
  if (it == cGlobalData::StringToStoreItemID.end() || it->second != cGlobalData::eStoreItemID::COINS_CURRENCY_ITEM_ID) return;
  StartRoutine(RefreshNextFrame());
}

engine::Routine cCoinsDisplay::RefreshNextFrame() {
  co_await engine::NextFrame();
  // A purchase gives up the held amount, so the refresh below shows the new balance at once.
  if (m_bRefreshAfterPurchase) {
    m_nDelayedAmount = -1;
    m_bRefreshAfterPurchase = false;
  }
  Refresh();
}

void cCoinsDisplay::Refresh() {
  bool synced = false;
  int previous = m_CurrentAmount;
  if (const cZelStoreManager* store = Main::ZelStoreManager.get()) {
    m_CurrentAmount = store->GetItemBalance(ZelStore::COINS_CURRENCY_ITEM_ID);
    if (m_nDelayedAmount == -1) {
      m_nDelayedAmount = m_CurrentAmount;
      synced = m_bDelayedForAnimation;
    }
  }
  if (m_bScaleWhenChanged && (m_bModifyAndRefresh || synced || !m_bDelayedForAnimation)) {
    if (m_bOnEnableRefresh) {
      // A live change from 100 to 150 pops, while a first reading, with previous at -1, does not.
      // During a hold a store change alone does not pop, since the label has not moved.
      m_bOnEnableRefresh = false;
    } else if (m_bModifyAndRefresh || synced || (previous != -1 && previous != m_CurrentAmount)) {
      m_bModifyAndRefresh = false;
      m_fScaleTimeCounter = m_fScaleTime;
    }
  }
  if (m_Text) m_Text->SetText(std::to_string(ShownAmount()));
}

void cCoinsDisplay::ModifyValueAndRefresh(int nAmount) {
  m_nDelayedAmount += nAmount;
  m_bModifyAndRefresh = true;
  Refresh();
}

// The shown amount catches up with the store, but m_bDelayedForAnimation stays set, so later store
// changes are held again.
void cCoinsDisplay::RefreshWithoutDelay() {
  m_nDelayedAmount = -1;
  Refresh();
}

void cCoinsDisplay::SetDelayedForAnimation(bool bDelayed) {
  m_bDelayedForAnimation = bDelayed;
  // The hold starts from the last balance read, so set it before the refresh that brings in the
  // new coins.
  m_nDelayedAmount = m_CurrentAmount;
}

void cCoinsDisplay::SetLabelScale(float scale) {
  if (m_Text) m_Text->transform().SetLocalScale(glm::vec3(scale));
}

void cCoinsDisplay::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  if (m_fScaleTimeCounter > 0.0f) {
    m_fScaleTimeCounter = std::max(0.0f, m_fScaleTimeCounter - dt);
    // Progress runs from 0 to 1. With 0.375 of 0.75 seconds left it is 0.5, and a curve value of
    // 0.5 with factor 3 gives scale 2. The curve has to end at 0 for the label to return to normal
    // size.
    const float p = m_ScaleCurve.Evaluate(1.0f - m_fScaleTimeCounter / m_fScaleTime);
    SetLabelScale(engine::Mathf::Lerp(1.0f, m_fScaleFactor, p));
  }
  if (m_fDelayRefresh > 0.0f) {
    m_fDelayRefresh = std::max(0.0f, m_fDelayRefresh - dt);
    if (m_fDelayRefresh <= 0.0f) {
      m_nDelayedAmount = -1;
      Refresh();
    }
  }
}
