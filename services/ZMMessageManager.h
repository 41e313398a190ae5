#pragma once
// The maker's house message. No message is stored yet, so nothing is ever shown.
#include "engine/Component.h"

class ZMMessageManager : public engine::Component {
public:
  void Awake() override;
  // True while the house-message page is up.
  bool IsBusy() const;
  bool ShowInterstitial(bool forced);
};
