#pragma once
// Local notifications. Its asking rules are not configured yet, so the permission
// popup is never offered.
#include "engine/Component.h"

#include <string>

class cUserNotificationManager : public engine::Component {
public:
  class cLocalNotification {
  public:
    // One text variant of a notification: localisation terms while m_UseLocTransalation is on.
    struct cLocalNotificationContents {
      std::string m_NotificationTitle;
      std::string m_NotificationBody;
    };
  };

  void Awake() override;
  bool ShowLocalNotificationRequestPopup();
  // The player's answer to the permission popup, stored as 1 (granted) or 0 (denied).
  void PlayerResponse_AllowNotifications();
  void PlayerResponse_DenyNotifications();
  // One notification `timeTillShown` seconds from now. Nothing reaches the device yet:
  // the scheduling comes with the notification service, so this answers -1 (no id).
  int ScheduleNotification(const std::string& title, const std::string& body, int timeTillShown, int badgeNumber = 0,
                           const std::string& tag = "");

  static constexpr const char* m_PermissionsKey = "LocalNotificationPermissions";
};
