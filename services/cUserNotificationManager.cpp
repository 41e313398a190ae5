#include "services/cUserNotificationManager.h"

#include "core/Main.h"

void cUserNotificationManager::Awake() {
  Main::Register(Main::UserNotificationManager, this, "UserNotificationManager");
}

bool cUserNotificationManager::ShowLocalNotificationRequestPopup() { return false; }
