#pragma once
// The Android side of local notifications: each notification becomes an alarm that fires
// a broadcast to the maker's notification receiver at its time ("notify:<id>" as the
// intent's data, ids 0 to 255 since the last cancel-all), cancel-all removes those alarms
// and the notifications already shown, and the user info of the notification that opened
// the app is read back from the launcher's extras.
#include "platform/device/JavaClass.h"

#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

// What a caller fills in and hands to LocalNotificationAgent::Schedule. On Android only the
// body, the fire date and the user info reach the receiver.
struct LocalNotification {
  std::string alertAction;  // the title the game chose
  std::string alertBody;
  std::string alertLaunchImage;
  int applicationIconBadgeNumber = 0;
  std::chrono::system_clock::time_point fireDate = std::chrono::sys_days(std::chrono::year(2001) / 1 / 1);
  std::string soundName;
  std::map<std::string, platform::JavaValue> userInfo;  // "deepLink" carries a deep-link tag
};

// The agent's refusals: the ids are used up, or a user info value has no bundle form.
class LocalNotificationError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class LocalNotificationAgent {
public:
  using Clock = std::chrono::system_clock;
  static constexpr int FLAG_CANCEL_CURRENT = 0x10000000;
  static constexpr int FLAG_NO_CREATE = 0x20000000;
  static constexpr int FLAG_ONE_SHOT = 0x40000000;
  // Current Android refuses a pending intent that does not say; ours is never changed.
  static constexpr int FLAG_IMMUTABLE = 0x04000000;
  static constexpr int maxNotifications = 256;
  static constexpr const char* kTooMany = "More local notifications set up than anticipated";
  static constexpr const char* kNoConversion = "No conversion provided for userInfo of type ";
  static constexpr const char* kScheme = "notify";

  // Throws LocalNotificationError at the id limit or for a user info value it cannot put.
  static void Schedule(const LocalNotification& notification);
  static void CancelAll();
  // The launch extras' user info as texts, or none when they carry no "deepLink".
  static std::optional<std::map<std::string, std::string>> GetTriggeredNotificationUserInfo();
  static void ClearAllNotifications();

  // The device's ms for a fire date: its current time plus the wait, truncated to whole ms.
  static int64_t convertFireDate(Clock::time_point fireDate);
  // The bundle operation for a value ("putString", "putIntArray"), or none.
  static std::optional<std::string> putMethodForType(const platform::JavaValue& value);
  static std::string TypeName(const platform::JavaValue& value);
  static std::shared_ptr<platform::JavaObject> convertUserInfo(const std::map<std::string, platform::JavaValue>& userInfo);
  static int nextNotificationId() { return Statics().nextNotificationId; }

private:
  struct State {
    bool initialised = false;
    int nextNotificationId = 0;
    std::shared_ptr<platform::JavaClass> systemClass, pendingIntentClass, uriClass, receiverClass, launcherClass;
    std::string ID_EXTRA, TITLE_EXTRA, TEXT_EXTRA, USERINFO_EXTRA;
  };
  static State& Statics();
  static void Initialise(State& s);
  static std::shared_ptr<platform::JavaObject> getIntentExtrasReference();
  static std::shared_ptr<platform::JavaObject> makeModelIntent(const std::shared_ptr<platform::JavaObject>& context);
  static void setIntentUri(const std::shared_ptr<platform::JavaObject>& intent, int id);
  static std::shared_ptr<platform::JavaObject> getBroadcast(const std::shared_ptr<platform::JavaObject>& context,
                                                            const std::shared_ptr<platform::JavaObject>& intent,
                                                            bool cancelling);
};
