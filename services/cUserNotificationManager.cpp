#include "services/cUserNotificationManager.h"

#include "core/Main.h"
#include "engine/PlayerPrefs.h"

void cUserNotificationManager::Awake() {
  Main::Register(Main::UserNotificationManager, this, "UserNotificationManager");
}

bool cUserNotificationManager::ShowLocalNotificationRequestPopup() { return false; }

void cUserNotificationManager::PlayerResponse_AllowNotifications() { engine::PlayerPrefs::SetInt(m_PermissionsKey, 1); }

void cUserNotificationManager::PlayerResponse_DenyNotifications() { engine::PlayerPrefs::SetInt(m_PermissionsKey, 0); }

int cUserNotificationManager::ScheduleNotification(const std::string& /*title*/, const std::string& /*body*/,
                                                   int /*timeTillShown*/, int /*badgeNumber*/, const std::string& /*tag*/) {
  return -1;
}
