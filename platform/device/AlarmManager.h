#pragma once
// The alarm service and its pending intents, as current Android versions keep them: a
// pending intent is found again by its intent (component, action and data URI; extras do
// not count) and must say whether it is mutable; an alarm set for a pending intent
// replaces the one set before for an equal one. Alarms are recorded and traced
// ("alarm"), never fired: the desktop shows no notifications.
#include "platform/device/Intent.h"
#include "platform/device/JavaClass.h"

#include <cstdint>
#include <optional>

namespace platform {

class PendingIntent : public JavaObject {
public:
  static constexpr int FLAG_ONE_SHOT = 0x40000000;
  static constexpr int FLAG_NO_CREATE = 0x20000000;
  static constexpr int FLAG_CANCEL_CURRENT = 0x10000000;
  static constexpr int FLAG_UPDATE_CURRENT = 0x08000000;
  static constexpr int FLAG_IMMUTABLE = 0x04000000;
  static constexpr int FLAG_MUTABLE = 0x02000000;
  static constexpr const char* kClassName = "android.app.PendingIntent";

  PendingIntent(std::shared_ptr<Intent> intent, int requestCode, int flags);
  const std::shared_ptr<Intent>& intent() const { return m_Intent; }
  int flags() const { return m_Flags; }
  // What tells two pending intents apart.
  std::string Key() const;
  static std::string KeyOf(const Intent& intent, int requestCode);

  // PendingIntent.getBroadcast(context, requestCode, intent, flags): refuses flags
  // without FLAG_IMMUTABLE or FLAG_MUTABLE; with FLAG_NO_CREATE the existing one or
  // null; with FLAG_CANCEL_CURRENT a new one in place of the existing one.
  static std::shared_ptr<PendingIntent> getBroadcast(const std::shared_ptr<JavaObject>& context, int requestCode,
                                                     std::shared_ptr<Intent> intent, int flags);
  void cancel();
  static std::shared_ptr<JavaClass> MakeClass();
  // Forgets every pending intent (tests).
  static void Reset();

private:
  std::shared_ptr<Intent> m_Intent;
  int m_RequestCode = 0;
  int m_Flags = 0;
};

class AlarmManager : public JavaObject {
public:
  static constexpr int RTC = 1;
  static constexpr int RTC_WAKEUP = 0;

  struct Alarm {
    int type = RTC;
    int64_t triggerAtMillis = 0;
    std::shared_ptr<PendingIntent> operation;
  };

  AlarmManager();
  void set(int type, int64_t triggerAtMillis, const std::shared_ptr<PendingIntent>& operation);
  void cancel(const std::shared_ptr<PendingIntent>& operation);

  // The alarms set and not cancelled, oldest first (tests and the input script's tap).
  std::vector<Alarm> Alarms() const;
  // The alarm whose intent has this data URI, if any.
  std::optional<Alarm> FindByData(const std::string& data) const;
  void Clear();

private:
  mutable std::mutex m_Lock;
  std::vector<Alarm> m_Alarms;
};

// java.lang.System, for currentTimeMillis: the game clock's time in milliseconds.
struct JavaSystem {
  static constexpr const char* kClassName = "java.lang.System";
  static int64_t currentTimeMillis();
  static std::shared_ptr<JavaClass> MakeClass();
};

}  // namespace platform
