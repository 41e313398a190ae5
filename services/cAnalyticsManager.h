#pragma once
// Analytics reporting through the maker's native analytics library (not loaded yet:
// events go nowhere; the progression reports are traced as "analytics" lines).
#include "engine/Component.h"
#include "progression/eTrait.h"

#include "ui/dialogue/cFtueDialogue.h"

#include <string>

class cAnalyticsManager : public engine::Component {
public:
  enum class eAdvertRemoval { Enable = 0, Video = 1, IAP = 2 };

  void Awake() override;
  void LogResultsScreen(bool won);
  void LogAdvertRemovalScreen(eAdvertRemoval choice);
  // The experience level after one or more level-ups.
  void LogLevelProgression(int level);
  // A level passed for the first time (its index).
  void LogProgression(int levelIndex);
  // A level won at the career's frontier whose next gate asks for stars: the stars still
  // missing. Once per level: a repeat of the level last reported is skipped.
  void LogReachedBlockerLevel(int nLevel, int nRequiredStars);
  static constexpr const char* kFirstTimeBlockerKey = "prefs_first_time_blocker";
  // The daily reward cell claimed, 0-based.
  void LogDailyPlay(int nDay);
  void LogReceivedSurgePoints(int nPoints, const std::string& reason);
  // A skill tier bought with Surge points.
  void LogTraitPurchase(eTrait trait, int cost);
  // A dialogue started: its kind and the current level.
  void LogFTUE(cFtueDialogue::eType type);
  void LogZMMessage();
  void LogFreeGift();
  void LogFreeKit(const std::string& strKit);
  void LogKitPurchase(const std::string& strKit, int cost);
};
