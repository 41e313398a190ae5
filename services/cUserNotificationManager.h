#pragma once
// Local notifications. Its asking rules are not configured yet, so the permission
// popup is never offered.
#include "engine/Component.h"

class cUserNotificationManager : public engine::Component {
public:
  void Awake() override;
  bool ShowLocalNotificationRequestPopup();
  // The player's answer to the permission popup, stored as 1 (granted) or 0 (denied).
  void PlayerResponse_AllowNotifications();
  void PlayerResponse_DenyNotifications();

  static constexpr const char* m_PermissionsKey = "LocalNotificationPermissions";
};
