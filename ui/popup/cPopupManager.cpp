/*
 * Shows one popup at a time by switching its page on and overwriting the game manager's state,
 * which it keeps in m_PreviousState. TryShowPopup either shows a popup or queues it, and HidePopup
 * closes the current one and takes the next from the queue.
 */
#include "ui/popup/cPopupManager.h"

#include "core/EnumNames.h"
#include "core/Main.h"
#include "engine/Log.h"
#include "presentation/audio/cAudioManager.h"
#include "ui/cUIManager.h"

#include <array>
#include <optional>

namespace {
// Indexed by the ePopup value, so the order must match the enum.
constexpr std::array<const char*, 4> kPopupNames = {"NOT_SHOWN", "RATE_ME_SCREEN_TITLE", "ALLOW_NOTIFICATIONS_SCREEN",
                                                    "OFFER_WALL_GEMS"};

// A popup without a page gives nullopt; showing it still plays the sound and changes the game
// state.
std::optional<cPage::ePage> PageOf(cPopupManager::ePopup popup) {
  using E = cPopupManager::ePopup;
  if (popup == E::ALLOW_NOTIFICATIONS_SCREEN) return cPage::ePage::ALLOW_NOTIFICATIONS_SCREEN;
  if (popup == E::RATE_ME_SCREEN_TITLE) return cPage::ePage::RATE_ME_SCREEN;
  return std::nullopt;
}
}  // namespace

std::string cPopupManager::PopupName(ePopup popup) { return EnumNames::NameOf(kPopupNames, static_cast<int>(popup)); }

void cPopupManager::Awake() { Main::Register(Main::PopupManager, this, "PopupManager"); }

// True means shown now. False covers both a popup that is already up, which is dropped, and one
// put in the queue.
bool cPopupManager::TryShowPopup(ePopup popup) {
  if (popup == m_CurrentPopup) return false;
  if (!IsAnyPopupShown()) {
    ShowPopup(popup);
    return true;
  }
  m_PopupQueue.push_back(popup);
  return false;
}

void cPopupManager::ShowPopup(ePopup popup) {
  m_CurrentPopup = popup;
  if (Main::GameManager) m_PreviousState = Main::GameManager->m_State;
  if (auto page = PageOf(popup)) cUIManager::Show(*page);
  if (Main::AudioManager) Main::AudioManager->TryPlaySound(cAudioManager::eSound::UI_POPUP_ENTRY);
  // Written directly: a popup interrupts the state without running its exit or entry.
  if (Main::GameManager) Main::GameManager->m_State = cGameManager::eState::SHOWING_POPUP;
}

void cPopupManager::HidePopup(ePopup popup) {
  if (Main::AudioManager && Main::AudioManager->IsSoundPlaying(cAudioManager::eSound::UI_XP_LOOP))
    Main::AudioManager->StopSound(cAudioManager::eSound::UI_XP_LOOP);
  if (popup == m_CurrentPopup) {
    // Cleared, and the state below restored, before the queue is served: the next popup then finds
    // the gate open and remembers the real game state, not SHOWING_POPUP.
    m_CurrentPopup = ePopup::NOT_SHOWN;
    if (auto page = PageOf(popup)) cUIManager::Hide(*page);
    if (Main::GameManager) Main::GameManager->m_State = m_PreviousState;
  } else {
    // Only the popup that is up hands its interrupted state back: a stray hide would
    // otherwise throw the game flow back to a state it has long left.
    engine::Log::Error("Trying to hide popup {0}, but it's not being shown!", PopupName(popup));
  }
  if (!m_PopupQueue.empty()) {
    const ePopup next = m_PopupQueue.front();
    m_PopupQueue.pop_front();
    TryShowPopup(next);
  }
}
