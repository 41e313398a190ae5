#pragma once
// The notification service: whether the user lets the app post notifications.
#include "platform/device/JavaObject.h"

#include <atomic>

namespace platform {

class NotificationManager : public JavaObject {
public:
  NotificationManager();
  bool areNotificationsEnabled() const { return m_bEnabled.load(); }
  // The user's choice in the OS settings (tests and the input script set it).
  void SetNotificationsEnabled(bool enabled) { m_bEnabled.store(enabled); }

private:
  std::atomic<bool> m_bEnabled{true};
};

}  // namespace platform
