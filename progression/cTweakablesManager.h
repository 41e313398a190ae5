#pragma once
// The remote tunables with their shipped defaults. Until remote data is refreshed
// the defaults stand, and listeners are told once, when they register.
#include "engine/Component.h"

#include <vector>

class ITweakable;

// The tunable values; the member defaults are the shipped ones.
struct sTweakables {
  int m_nInitialCoins = 5;
  int m_nNumberOfRunsBeforeFirstInterstitial = 8;
  int m_DisableAdsPopupTime = 300;  // seconds
  int m_RateMeRewardAmount = 10;
  float m_fAndroidLowDeviceScore = 17.0f;
  float m_fAndroidHighDeviceScore = 19.5f;
};

class cTweakablesManager : public engine::Component, public sTweakables {
public:
  // The values of the registered manager; the shipped defaults when there is none.
  static const sTweakables& Current();

  void Awake() override;

  // Adds the listener and tells it at once.
  void RegisterForTweakablesUpdate(ITweakable* listener);

private:
  std::vector<ITweakable*> m_Listeners;
};
