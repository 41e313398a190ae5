#include "platform/device/NotificationManager.h"

#include "platform/device/DeviceEvents.h"

namespace platform {

NotificationManager::NotificationManager() : JavaObject("android.app.NotificationManager") {
  Define("areNotificationsEnabled", [this](const JavaArgs&) -> JavaValue { return areNotificationsEnabled(); });
  // No notification is ever shown here: the call is only recorded.
  Define("cancelAll", [](const JavaArgs&) -> JavaValue {
    DeviceEvents::Post("alarm", {{"event", "cancel_all"}});
    return {};
  });
}

}  // namespace platform
