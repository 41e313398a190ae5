#pragma once
// Local notifications as the game sees them: the player's permission (kept in stored
// settings) and when to ask for it (the rules component beside this one); every scheduled
// notification cancelled at start and whenever the app comes back, and a fresh set chosen
// from the schedules and definitions each time it goes to the background; single
// notifications for the free gift and the sponsor reminders; and the deep link of a
// tapped notification handed to the deep-link holder.
#include "engine/Component.h"
#include "engine/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class cLocalNotificationManagerRules;

class cUserNotificationManager : public engine::Component {
public:
  enum class ePermissionStatus : int { NOT_REQUESTED = -1, DENIED = 0, GRANTED = 1 };
  enum class eScheduleRule : int { DONT_SHOW_BEFORE = 0, DONT_SHOW_AFTER = 1, DONT_SHOW_WITHIN = 2 };
  // Times of day in half-hour steps, as seconds since midnight.
  enum class eScheduleTimes : int {
    _0000 = 0, _0030 = 1800, _0100 = 3600, _0130 = 5400, _0200 = 7200, _0230 = 9000, _0300 = 10800,
    _0330 = 12600, _0400 = 14400, _0430 = 16200, _0500 = 18000, _0530 = 19800, _0600 = 21600, _0630 = 23400,
    _0700 = 25200, _0730 = 27000, _0800 = 28800, _0830 = 30600, _0900 = 32400, _0930 = 34200, _1000 = 36000,
    _1030 = 37800, _1100 = 39600, _1130 = 41400, _1200 = 43200, _1230 = 45000, _1300 = 46800, _1330 = 48600,
    _1400 = 50400, _1430 = 52200, _1500 = 54000, _1530 = 55800, _1600 = 57600, _1630 = 59400, _1700 = 61200,
    _1730 = 63000, _1800 = 64800, _1830 = 66600, _1900 = 68400, _1930 = 70200, _2000 = 72000, _2030 = 73800,
    _2100 = 75600, _2130 = 77400, _2200 = 79200, _2230 = 81000, _2300 = 82800, _2330 = 84600,
  };
  enum class eNotificationRule : int {
    REQUIRE_NO_FACEBOOK_LOGIN = 0,
    REQUIRE_FACEBOOK_LOGIN = 1,
    REQUIRE_ANY_SOCIAL_LOGIN = 2,
    REQUIRE_NO_SOCIAL_LOGIN = 3,
    REQUIRE_WEEKLY_TOURNAMENT = 4,
    REQUIRE_NO_FRIENDS_ON_FACEBOOK = 5,
    REQUIRE_AT_LEAST_1_FACEBOOK_FRIEND = 6,
    REQUIRE_NO_FRIENDS_AT_ALL_IN_ANY_SERVICE = 7,
    REQUIRE_AT_LEAST_1_FRIEND_ON_ANY_SERVICE = 8,
    REQUIRE_TOP_OF_FACEBOOK_LEADERBOARD = 9,
    REQUIRE_NOT_TOP_OF_FACEBOOK_LEADERBOARD = 10,
    REQUIRE_TOP_OF_LEADEROARD = 11,
    REQUIRE_NOT_TOP_OF_LEADERBOARD = 12,
  };

  struct cScheduleRules {
    eScheduleRule m_Rule = eScheduleRule::DONT_SHOW_BEFORE;
    int m_Time = 0;  // an eScheduleTimes value; seconds for DONT_SHOW_WITHIN
  };

  struct cLocalNotificationSchedule {
    std::string m_ScheduleName;
    std::vector<std::string> m_ChooseFromGroups;  // "[Nothing]" adds a no-notification candidate
    bool m_SetBadgeNumber = false;
    int m_Weeks = 0, m_Days = 0, m_Hours = 0, m_Minutes = 0, m_Seconds = 0;
    std::vector<cScheduleRules> m_Rules;

    int TimeToSeconds() const;
    // The seconds from now to the fire time inside the schedule's window; false when the
    // window is missed. Local times; `draw(n)` picks a whole number in [0, n).
    bool GetTimeTillDisplayed(int& seconds) const;
    bool GetTimeTillDisplayed(int& seconds, std::chrono::sys_seconds localNow, const std::function<int(int)>& draw) const;
    bool IsValid(int& seconds) const { return GetTimeTillDisplayed(seconds); }
  };

  struct cNotificationRule {
    eNotificationRule m_Rules = eNotificationRule::REQUIRE_NO_FACEBOOK_LOGIN;
    bool PassRule(const std::string& leaderboardName, std::string& playerName, std::string& friendName) const;
    static int GetNumberOfConnectedServices();
  };

  class cLocalNotification {
  public:
    // One text variant of a notification: localisation terms while m_UseLocTransalation is on.
    struct cLocalNotificationContents {
      std::string m_NotificationTitle;
      std::string m_NotificationBody;
    };

    std::string m_NotificationGroupName;
    std::vector<cLocalNotificationContents> m_TextOptions;
    std::string m_SoundName;
    std::string m_LaunchImage;
    std::vector<cNotificationRule> m_Rules;
    std::string m_RulesLeaderboardName = "Main";

    bool IsValid(std::string& playerName, std::string& friendName) const;
    bool IsMemberOfAGroup() const { return m_TextOptions.size() > 1; }
    void GetNotificationText(std::string& title, std::string& body, const std::string& playerName,
                             const std::string& friendName, int secondsTillShown) const;
    static std::string FormatTimeLeftTillEndOfTournament(const std::string& text, int seconds);
  };

  static constexpr const char* m_PermissionsKey = "LocalNotificationPermissions";
  static constexpr const char* m_TimeLastAskedKey = "LocalNotificationLastAsked";
  static constexpr const char* kNothing = "[Nothing]";
  static constexpr const char* kTablePath = "services/notifications.json";

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  // The schedules and definitions of a content file; false (tables unchanged) when it
  // does not read.
  bool ReadTables(const nlohmann::json& json, const std::string& source);

  void CancelAllNotifications();
  void RegisterForUserNotification(bool respond);
  void RefreshPermissionStatus();
  void HandleIncomingNotificationLinks(bool onLaunch);
  bool CanScheduleNotifications();
  // One notification `timeTillShown` seconds from now; false when nothing was scheduled
  // (not allowed, a wait of 0 or less, the device's ids used up).
  bool ScheduleNotification(const std::string& title, const std::string& message, int timeTillShown, bool addBadge = false,
                            const std::string& deepLinkTag = "");
  std::string GetTranslatedMessage(const std::string& key);
  cLocalNotificationManagerRules* GetLocalNotificationRules() const;
  bool CheckRules();
  bool ShowLocalNotificationRequestPopup();
  void PlayerResponse_AllowNotifications();
  void PlayerResponse_DenyNotifications();
  void UpdateTimeAsked();
  int GetTimeLastAsked() const { return m_TimeLastAsked; }
  int GetTimeSinceLastAsked() const;
  bool ArePermissionsGranted() const { return m_PermissionsGranted == ePermissionStatus::GRANTED; }
  bool ArePermissionsDenied() const { return m_PermissionsGranted == ePermissionStatus::DENIED; }
  void AddNewLocalNotification(const cLocalNotification&) {}

  // The scheduling pass of a trip to the background.
  void ScheduleFromTables();

  cLocalNotificationManagerRules* m_Rules = nullptr;
  bool m_UseLocTransalation = true;
  bool m_CreateLog = false;
  int m_TestSpeedUpDisplayFactor = 1;
  bool m_DebugScheduleAll = false;
  bool m_CancelAllScheduledNotificationsOnGameStart = true;
  bool m_RequestPermissionsBeforeShowing = true;
  ePermissionStatus m_PermissionsGranted = ePermissionStatus::NOT_REQUESTED;
  int m_TimeLastAsked = 0;
  std::vector<cLocalNotificationSchedule> m_LocalNotificationSchedule;
  std::vector<cLocalNotification> m_LocalNotifications;
  std::function<void()> m_RequestPermissionAction;

private:
  // Looks a term up as the localisation package does; none when it is missing or empty.
  static std::optional<std::string> Translate(const std::string& term);
};
