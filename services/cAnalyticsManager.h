#pragma once
// The game's one analytics reporter: every report goes through its named operations,
// which build the event (name and key/value pairs in a fixed order) and send it through
// the analytics binding, plain or valued (count 1, a sum). It measures time played, the
// bucket most events carry, keeps the stored throttles and first-time flags, and reports
// the store's free grants and virtual purchases and the first native sign-in by
// listening to their events. The operations called by the rest of the game also write
// an "analytics" trace line with their arguments.
#include "core/app/ZelApp.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/virtualgoods/VirtualItem.h"
#include "progression/eTrait.h"
#include "services/AnalyticsInterface.h"
#include "ui/dialogue/cFtueDialogue.h"

#include <array>
#include <cstdint>
#include <string>

class cAnalyticsManager : public engine::Component {
public:
  enum class eAdvertRemoval { Enable = 0, Video = 1, IAP = 2 };
  using Args = AnalyticsInterface::Args;

  // Editor-set: the binding every event goes to.
  engine::Handle<AnalyticsInterface> m_Interface;

  // Raised after a virtual-currency purchase has been reported.
  static inline engine::Event<const platform::virtualgoods::VirtualItem&> OnAfterItemPurchasedEvent;

  static constexpr const char* PREFS_PLAY_TIME = "PLAY_TIME";
  static constexpr const char* PREFS_NEXT_LOG_LEVELPROG = "prefs_next_log_levelprog";
  static constexpr const char* PREFS_FIRST_TIME_BLOCKER = "prefs_first_time_blocker";
  static constexpr const char* PREFS_FIRST_TIME_ZMMESSAGE = "prefs_first_time_zmmessage";
  static constexpr const char* PREFS_FIRST_TIME_FREE_GIFT = "prefs_first_time_free_gift";
  // Upper bounds (s, exclusive) of the time-played buckets; the last bucket has none.
  static constexpr std::array<int64_t, 23> m_TimeBoundaries = {
      15, 30, 60, 120, 180, 240, 300, 600, 900, 1200, 1800, 2700,
      3600, 7200, 14400, 21600, 28800, 36000, 54000, 72000, 86400, 172800, 259200};
  static const std::array<const char*, 24> m_TimeRangeNames;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Send paths.
  void LogEvent(const std::string& eventName, const Args& args);
  void LogEvent(const std::string& eventName, double sum, const Args& args);  // valued
  void LogEventBegin(const std::string& eventName, const Args& args);
  void LogEventEnd(const std::string& eventName, const Args& args);
  void LogEventFlurry(const std::string& eventName, const Args& args);
  void LogEventFlurryBegin(const std::string& eventName, const Args& args);
  void LogEventFlurryEnd(const std::string& eventName, const Args& args);
  void LogEventCountly(const std::string& eventName, int count, double sum, const Args& args);

  // Time played: earlier launches ("PLAY_TIME") plus this session, in whole seconds
  // of the engine's steady unscaled clock. The session is banked when the app pauses
  // (and the settings saved) and when the reporter goes; time in the background does
  // not count.
  void StartSession();
  void EndSession() { IncreasePlayTime(); }
  int64_t GetSessionPlayTime() const;
  int64_t GetTotalPlayTime() const;
  void IncreasePlayTime();
  std::string GetTimePlayedCategory() const { return TimePlayedCategory(GetTotalPlayTime()); }
  static std::string TimePlayedCategory(int64_t totalSeconds);

  static void BackupLong(const std::string& key, int64_t value);
  static int64_t RestoreLong(const std::string& key, int64_t defaultValue);
  static std::string GetOnlineStatusString(ZelApp::eOnlineStatus status);
  static std::string GetScoreRange(int score);

  // The catalogue.
  void LogProgression(int levelIndex);  // a level that had no stars earned some
  void LogLevelProgression(int level);  // the experience level after level-ups, throttled
  void LogResultsScreen(bool passed);
  // A won run at the career's frontier whose next gate asks for stars: the stars still
  // missing. A repeat of the level last reported is skipped.
  void LogReachedBlockerLevel(int nLevel, int nRequiredStars);
  void LogFTUE(cFtueDialogue::eType type);
  void LogZMMessage();
  void LogDailyPlay(int nDay);  // the cell claimed, 0-based
  void LogFreeGift();
  void LogAdvertRemovalScreen(eAdvertRemoval choice);
  void LogVideoUnavailable(const std::string& location);
  void LogVideoWatched(const std::string& location);
  void LogVideoNotComplete(const std::string& location);
  void LogFreeKit(const std::string& strKit);
  void LogUnlockSnowboard(const std::string& boardName);
  void LogTraitPurchase(eTrait trait, int cost);
  void LogKitPurchase(const std::string& strKit, int cost);
  void LogReceivedSurgePoints(int nPoints, const std::string& reason);
  void LogSpentMoneyEvent(const std::string& currencyName, int amount, const std::string& reason);
  void RecievedCurrency(const std::string& currencyId, int amount, const std::string& why);
  void OnLogInSocialFirstTime(const std::string& socialName);
  void LogInFirstTimeFacebook() { OnLogInSocialFirstTime("Facebook"); }
  void LogInfirstTimeNativeService();
  void OnShareSuccess();

  // Store handlers.
  void GiveItemForFree(const std::string& itemId, const std::string& why, bool bSilent);
  void GiveCurrencyForFree(const std::string& currencyId, int amount, const std::string& why);
  void onItemPurchased(const platform::virtualgoods::VirtualItem& item, const std::string& payload);
  // The category of the good (an upgrade stands for its good), else the good's id.
  static std::string ItemClass(const platform::virtualgoods::VirtualItem* item, const std::string& itemId);

private:
  bool HasInterface();
  void LogVideo(const char* eventName, const char* call, const std::string& location);
  // The first time the key is missing it is stored and the settings saved.
  static bool FirstTime(const char* key);
  static int CurrentLevelNumber();

  double m_StartSessionTime = 0.0;  // the engine's unscaled seconds
  bool m_bWarnedNoInterface = false;
  int m_nGiveCurrencyHandler = 0;
  int m_nGiveItemHandler = 0;
  int m_nSocialHandler = 0;
  int m_nPurchaseHandler = 0;
  bool m_bHandlersAttached = false;
};
