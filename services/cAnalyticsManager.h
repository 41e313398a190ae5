#pragma once
// Analytics reporting through the maker's native analytics library (not loaded yet:
// events go nowhere).
#include "engine/Component.h"

class cAnalyticsManager : public engine::Component {
public:
  enum class eAdvertRemoval { Enable = 0, Video = 1, IAP = 2 };

  void Awake() override;
  void LogResultsScreen(bool won);
  void LogAdvertRemovalScreen(eAdvertRemoval choice);
  void LogZMMessage();
  void LogFreeGift();
};
