#pragma once
// The older popup gate: one popup page at a time, the others queued by id. While a
// popup is up the game flow reads SHOWING_POPUP; hiding it puts back the state it
// interrupted. Nothing in the game calls it today.
#include "gameflow/cGameManager.h"
#include "engine/Component.h"

#include <deque>
#include <string>

class cPopupManager : public engine::Component {
public:
  enum class ePopup : int { NOT_SHOWN = 0, RATE_ME_SCREEN_TITLE = 1, ALLOW_NOTIFICATIONS_SCREEN = 2, OFFER_WALL_GEMS = 3 };
  static std::string PopupName(ePopup popup);

  void Awake() override;

  bool IsAnyPopupShown() const { return m_CurrentPopup != ePopup::NOT_SHOWN; }
  bool IsPopupShown(ePopup popup) const { return m_CurrentPopup == popup; }
  bool TryShowPopup(ePopup popup);
  void ShowPopup(ePopup popup);
  void HidePopup(ePopup popup);

  ePopup m_CurrentPopup = ePopup::NOT_SHOWN;
  cGameManager::eState m_PreviousState = cGameManager::eState::NONE;
  std::deque<ePopup> m_PopupQueue;
};
