#pragma once
// The thresholds of the free-coins offer (a rewarded video for coins after a number of
// games): taken from the tunables, and the player record's threshold set from them. The
// offer's page is not in the game; only the thresholds are kept.
#include "engine/Component.h"
#include "progression/ITweakable.h"

class cFreeCoinsManager : public engine::Component, public ITweakable {
public:
  void Awake() override;
  void Start() override;

  void RegisterForTweakablesUpdate() override;
  void UpdateTweakables() override;

  // The next threshold, stored in the player record (not saved): after a watched video
  // the short one once, then the continuing one; without a video the first one again.
  void CalculateThreshold(bool bVideoWatched);
  bool CanShowFreeCoins() const;
  void WatchedVideo() { CalculateThreshold(true); }
  void LeavePopup();

  int m_FirstThreshold = 10;
  int m_WatchedOneVideoThreshold = 3;
  int m_ContinuingThreshold = 5;
};
