#pragma once
// Rewarded videos: a video of a kind is asked for, and after it has paid out the game
// goes on to the state the caller named. The advert library is not in the game yet:
// an attempt is remembered and logged, and no video ever plays or pays.
#include "gameflow/cGameManager.h"
#include "engine/Component.h"
#include "ui/cPage.h"

class cVideoAdsManager : public engine::Component {
public:
  enum class eAdType : int { NONE = 0, DISABLE_ADS = 1, FREE_COINS = 2, CONTINUE_GAME = 3, LOCKERS = 4, DOUBLE_REWARD = 5 };

  void Awake() override;
  void AttemptToWatchVideo(eAdType type, cGameManager::eState onSuccessState, cPage::ePage controllingPage);
  // A video started and its outcome not handled yet (none ever starts here).
  bool IsBusy() const { return false; }

  eAdType m_CurrentAdType = eAdType::NONE;
  cGameManager::eState m_OnSuccessState = cGameManager::eState::NONE;
  cPage::ePage m_ControllingPage = cPage::ePage::NOT_SET;
};
