#include "platform/device/NotificationManager.h"

namespace platform {

NotificationManager::NotificationManager() : JavaObject("android.app.NotificationManager") {
  Define("areNotificationsEnabled", [this](const JavaArgs&) -> JavaValue { return areNotificationsEnabled(); });
}

}  // namespace platform
