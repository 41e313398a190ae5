#pragma once
// Rewarded videos, one at a time: a video of a kind is asked for through the advert
// manager, a loading page covers the wait and the asking page goes; when the library has
// ended the video and reported its reward, the reward becomes a game effect (coins, or
// minutes without interstitials), the outcome is reported to analytics, and the game
// either goes on to the state the caller named or brings the asking page back. When no
// video can be shown a native alert says so.
#include "engine/Component.h"
#include "engine/Event.h"
#include "gameflow/cGameManager.h"
#include "ui/cPage.h"

#include <map>
#include <string>

class cVideoAdsManager : public engine::Component {
public:
  enum class eAdType : int { NONE = 0, DISABLE_ADS = 1, FREE_COINS = 2, CONTINUE_GAME = 3, LOCKERS = 4, DOUBLE_REWARD = 5 };
  struct sAdsData {
    std::string m_Location;  // passed to the library and to analytics
    std::string m_Currency;  // passed to the library and looked up in its rewards
  };

  // A video the library has ended without any reward message counts as not complete
  // after this long (unscaled seconds with nothing on screen).
  static constexpr float kOutcomeTimeout = 10.0f;

  // Raised once for every started video, when its outcome has been handled: its kind and
  // what this video paid (0 or less: not complete). A caller waiting for its own video
  // listens here; the advert manager's last reward per currency may be an earlier one's.
  static inline engine::Event<eAdType, int> VideoOutcome;

  bool m_ViewAttempted = false;
  cGameManager::eState m_OnSuccessState = cGameManager::eState::NONE;
  eAdType m_CurrentAdType = eAdType::NONE;
  cPage::ePage m_ControllingPage = cPage::ePage::NOT_SET;
  std::map<eAdType, sAdsData> m_AdsData;

  cVideoAdsManager();
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void AttemptToWatchVideo(eAdType type, cGameManager::eState onSuccessState, cPage::ePage controllingPage);
  // Handler of the advert manager's has-audio event: a playing video needs no loading page.
  void AdvertsHaveAudio(bool hasAudio);
  bool IsBusy() const;
  std::string GetLocation(eAdType type) const;
  std::string GetCurrency(eAdType type) const;

private:
  void HandleOutcome(int amount);

  int m_AudioHandler = 0;
  int m_RewardMessagesAtStart = 0;
  float m_fWaitedForOutcome = 0.0f;
};
