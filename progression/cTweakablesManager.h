#pragma once
// The game-wide tunables with their built-in defaults. The "tweakables" data set
// overrides them; every listener is told after each application of the set. The values
// hold from start-up until the remote content service first reports the set (its
// saved copy, or the copy shipped with the game, content/progression/tweakables.xml,
// when the network has nothing newer).
#include "engine/Component.h"

#include <string>
#include <vector>

class ITweakable;
class cRemoteData;

// The tunable values; the member defaults are the built-in ones.
struct sTweakables {
  int m_NumberOfRunsForRateMe = 5;
  int m_RateMeRewardAmount = 10;
  int m_NumberOfRunsBeforeZMMessage = 0;
  int m_NumberOfSessionsBeforeZMMessage = 1;
  int m_NumberOfPostUpdateSessionsBeforeZMMessage = 1;
  int m_DisableAdsPopupTime = 300;  // seconds
  int m_nNumberOfRunsBeforeFirstInterstitial = 8;
  int m_FreeCoinsFirstThreshold = 10;
  int m_FreeCoinsWatchedOneVideoThreshold = 3;
  int m_FreeCoinsContinuingThreshold = 5;
  int m_nInitialCoins = 5;
  int m_nSponsorChallengeRefreshTimeMinutes = 1440;  // built-in only: no remote key
  float m_fAndroidLowDeviceScore = 17.0f;
  float m_fAndroidHighDeviceScore = 19.5f;
};

class cTweakablesManager : public engine::Component, public sTweakables {
public:
  static constexpr const char* kRemoteCRCName = "tweakables";

  // The values of the registered manager; the built-in defaults when there is none.
  static const sTweakables& Current();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Adds the listener (twice if registered twice) and tells it at once, so it starts
  // from the current values.
  void RegisterForTweakablesUpdate(ITweakable* listener);
  // Tells every listener, in registration order, to re-read.
  void UpdateTweakables();
  // Applies a processed set: each remote key is read with the current value as its
  // default, so a missing key or one that does not parse leaves the tunable as it was.
  void onRemoteDataProcessed(const cRemoteData& remoteData, const std::string& crcName);

private:
  std::vector<ITweakable*> m_TweakablesToUpdate;
  int m_RemoteHandler = 0;
  int m_PollSettledHandler = 0;
};
