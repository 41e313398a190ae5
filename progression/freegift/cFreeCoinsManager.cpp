/*
 * Keeps the number of games after which free coins may be offered, and moves it on according to
 * whether a video was watched. The three thresholds come from the tunables, while the one in force
 * lives in the player record, so without a record nothing is set and nothing is offered.
 */
#include "progression/freegift/cFreeCoinsManager.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "gameflow/cGameManager.h"
#include "progression/cTweakablesManager.h"

void cFreeCoinsManager::Awake() {
  Main::Register(Main::FreeCoinsManager, this, "FreeCoinsManager");
  RegisterForTweakablesUpdate();
}

void cFreeCoinsManager::Start() {
  auto* player = Main::SaveDataPlayer();
  // A stored -1 means no threshold has been set yet; any other value is kept.
  if (player && player->GetFreeCoinsThreshold() == -1) player->SetFreeCoinsThreshold(m_FirstThreshold);
}

void cFreeCoinsManager::RegisterForTweakablesUpdate() {
  if (Main::TweakablesManager) Main::TweakablesManager->RegisterForTweakablesUpdate(this);
}

void cFreeCoinsManager::UpdateTweakables() {
  const sTweakables& t = cTweakablesManager::Current();
  m_FirstThreshold = t.m_FreeCoinsFirstThreshold;
  m_WatchedOneVideoThreshold = t.m_FreeCoinsWatchedOneVideoThreshold;
  m_ContinuingThreshold = t.m_FreeCoinsContinuingThreshold;
}

void cFreeCoinsManager::CalculateThreshold(bool bVideoWatched) {
  auto* player = Main::SaveDataPlayer();
  if (!player) return;
  int next = m_FirstThreshold;
  // The step is recognised by the stored value. With the defaults a watched video turns 10 into 3,
  // the next turns 3 into 5, and later ones leave it at 5.
  if (bVideoWatched) next = player->GetFreeCoinsThreshold() == m_FirstThreshold ? m_WatchedOneVideoThreshold : m_ContinuingThreshold;
  player->SetFreeCoinsThreshold(next);
}

bool cFreeCoinsManager::CanShowFreeCoins() const {
  const auto* player = Main::SaveDataPlayer();
  return player && player->GetFreeCoinsGameCount() >= player->GetFreeCoinsThreshold();
}

void cFreeCoinsManager::LeavePopup() {
  CalculateThreshold(false);
  if (Main::GameManager) Main::GameManager->StartState(cGameManager::eState::TITLE_SCREEN, false);
}
