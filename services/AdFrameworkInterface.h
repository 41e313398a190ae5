#pragma once
// The binding to the native advert library: values passed through from it. With no
// library loaded there is no advert on screen, no skip count, none remaining and no
// block time.
#include "engine/Component.h"

#include <string>

class AdFrameworkInterface : public engine::Component {
public:
  void Awake() override;
  void OnDestroy() override;

  virtual bool IsActive() const;
  virtual int GetInterstitialSkipCount(const std::string& location) const;
  virtual int GetInterstitialsRemaining(const std::string& location) const;
  virtual int GetInterstitialBlockTime() const;  // seconds
};
