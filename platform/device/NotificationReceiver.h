#pragma once
// The maker's notification receiver and the app's launcher activity, as the game sees
// them: the receiver's class only names the extras a broadcast carries (it would build
// the notification when the alarm fires, which the desktop never does); the launcher's
// static "intentExtras" holder keeps the extras of the intent that opened the app
// ("get"/"set"), filled when a notification is tapped.
#include "platform/device/Bundle.h"
#include "platform/device/JavaClass.h"

namespace platform {

class NotificationReceiver {
public:
  static constexpr const char* kClassName = "com.zelmont.notifications.Receiver";
  static constexpr const char* kIdExtra = "com.zelmont.notifications.ID";
  static constexpr const char* kTitleExtra = "com.zelmont.notifications.TITLE";
  static constexpr const char* kTextExtra = "com.zelmont.notifications.TEXT";
  static constexpr const char* kUserInfoExtra = "com.zelmont.notifications.USERINFO";
  static std::shared_ptr<JavaClass> MakeClass();
};

class LauncherActivity {
public:
  static constexpr const char* kClassSuffix = ".LauncherActivity";
  // The launcher of the app's package, registered with its empty holder.
  static void RegisterFor(const std::string& packageName);
  // A notification tapped: the launcher keeps these extras (null: none).
  static void SetIntentExtras(std::shared_ptr<Bundle> extras);
  static std::shared_ptr<Bundle> GetIntentExtras();
};

}  // namespace platform
