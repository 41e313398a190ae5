#pragma once
// The advert policy in front of the native advert library: decides whether an
// interstitial may be asked for. No native library answers yet, so nothing is shown.
#include "engine/Component.h"
#include "engine/Event.h"

#include <string>

class AdFrameworkManager : public engine::Component {
public:
  // Raised with true while an advert plays sound, false when it stops.
  static inline engine::Event<bool> AdvertsHaveAudio;

  void Awake() override;

  // True while an advert or the house message is on screen.
  bool IsActive() const;
  bool ShowInterstitial(const std::string& location);
  // The amount the last rewarded video reported for a currency (none has yet: 0).
  int GetLastReward(const std::string& /*currency*/) const { return 0; }
  // Tells the native advert library that the player has paid.
  void SetPaymentMade();
};
