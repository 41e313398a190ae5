/*
 * Draws the store's balance of locker keys and offers static operations that change it. The store
 * holds the real number; m_CurrentAmount is only the last balance drawn, kept so that Refresh can
 * tell which places changed. The static operations write to the store and do not redraw, so the
 * icons follow at the next Refresh.
 */
#include "ui/topbar/cTapesDisplay.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "progression/ZelStore.h"
#include "progression/cZelStoreManager.h"

#include <algorithm>

namespace {
const std::string& Keys() { return ZelStore::LOCKER_KEYS_CURRENCY_ITEM_ID; }
constexpr const char* kKeyRemovedReason = "Locker key removed (locker key insert)";
}  // namespace

void cTapesDisplay::OnEnable() {
  // No bursts on opening, even when the balance changed while the row was hidden.
  Refresh(false);
  if (m_Animation) m_Animation->Play(kKeyDisplayOnClip);
}

void cTapesDisplay::Refresh(bool showEffect) {
  const int previous = m_CurrentAmount;
  if (const cZelStoreManager* store = Main::ZelStoreManager.get()) m_CurrentAmount = store->GetItemBalance(Keys());
  for (size_t i = 0; i < m_Icons.size(); ++i)
    if (m_Icons[i]) m_Icons[i]->SetActive(static_cast<int>(i) < m_CurrentAmount);
  if (previous == m_CurrentAmount || !showEffect || m_NoEffect) return;
  // From 1 key to 3, places 1 and 2 burst; from 3 to 1 the same two do. ShowEffect drops a place
  // outside the row.
  for (int key = std::min(previous, m_CurrentAmount); key < std::max(previous, m_CurrentAmount); ++key) ShowEffect(key);
}

void cTapesDisplay::ShowEffect(int key) {
  if (key < 0 || key >= static_cast<int>(m_Effects.size()) || !m_Effects[static_cast<size_t>(key)]) return;
  m_Effects[static_cast<size_t>(key)]->Play();
}

int cTapesDisplay::IconActiveCount() const {
  return static_cast<int>(std::count_if(m_Icons.begin(), m_Icons.end(),
                                        [](const engine::GameObject* icon) { return icon && icon->activeSelf(); }));
}

int cTapesDisplay::GetLockerKeysCollected() {
  const cZelStoreManager* store = Main::ZelStoreManager.get();
  return store ? store->GetItemBalance(Keys()) : 0;
}

void cTapesDisplay::IncreaseLockerKeysCollected(const std::string& reason, int nAmount, bool bSilent) {
  cZelStoreManager* store = Main::ZelStoreManager.get();
  if (!store) return;
  const int balance = store->GetItemBalance(Keys());
  // Holding 2 and asked for 5, this gives 1. A balance above the cap makes the room negative, and
  // the clamp turns that into 0.
  const int n = std::clamp(std::min(nAmount, kMaxKeys - balance), 0, kMaxKeys);
  if (balance <= kMaxKeys - 1 && n > 0) store->GiveItemForFree(Keys(), n, reason, bSilent);
}

// Keys are taken under one reason whoever asks, as the store's reports expect.
void cTapesDisplay::DecreaseLockerKeysCollected(const std::string& /*reason*/, int nAmount, bool /*bSilent*/) {
  cZelStoreManager* store = Main::ZelStoreManager.get();
  if (!store) return;
  const int balance = store->GetItemBalance(Keys());
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  const int n = std::clamp(nAmount, 0, std::max(balance, 0));
  if (n > 0) store->TakeItem(Keys(), n, kKeyRemovedReason);
}

void cTapesDisplay::ResetLockerKeysCollected(const std::string& reason, bool bSilent) {
  cZelStoreManager* store = Main::ZelStoreManager.get();
  if (!store) return;
  // The balance is brought to 0 from either side: -2 is made up with 2 keys. bSilent matters only
  // on that giving path.
  const int balance = store->GetItemBalance(Keys());
  if (balance > 0) store->TakeItem(Keys(), balance, reason);
  else if (balance < 0) store->GiveItemForFree(Keys(), -balance, reason, bSilent);
}

void cTapesDisplay::SetLockerKeysCollected(const std::string& reason, int nNewAmount, bool bSilent) {
  cZelStoreManager* store = Main::ZelStoreManager.get();
  if (!store) return;
  const int target = std::clamp(nNewAmount, 0, kMaxKeys);
  // Holding 1 with 5 wanted, the target is 3 and 2 keys are given.
  const int difference = target - store->GetItemBalance(Keys());
  if (difference > 0) store->GiveItemForFree(Keys(), difference, reason, bSilent);
  else if (difference < 0) store->TakeItem(Keys(), -difference, reason);
}
