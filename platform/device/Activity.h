#pragma once
// The current activity: runs work on the UI thread, starts other activities,
// hands out the system services, and knows its window's decor view.
#include "platform/device/AlarmManager.h"
#include "platform/device/Intent.h"
#include "platform/device/NotificationManager.h"
#include "platform/device/PackageManager.h"
#include "platform/device/Vibrator.h"

#include <mutex>

namespace platform {

class Activity : public JavaObject {
public:
  Activity();
  static std::shared_ptr<Activity> Current();

  void runOnUiThread(std::function<void()> runnable) const;
  // Records the intent (the run trace shows it as "activity_started", a share
  // chooser as "share"); the desktop has no other activities to show.
  void startActivity(std::shared_ptr<Intent> intent);
  // "notification" gives the notification manager, "alarm" the alarm manager,
  // "vibrator" the vibrator; other names give null.
  std::shared_ptr<JavaObject> getSystemService(const std::string& name) const;
  const std::shared_ptr<PackageManager>& getPackageManager() const { return m_PackageManager; }
  const std::shared_ptr<NotificationManager>& getNotificationManager() const { return m_NotificationManager; }
  const std::shared_ptr<AlarmManager>& getAlarmManager() const { return m_AlarmManager; }
  const std::shared_ptr<Vibrator>& getVibrator() const { return m_Vibrator; }
  std::string getPackageName() const { return m_PackageManager->getAppPackageName(); }
  // getCacheDir().getPath()
  std::string getCacheDir() const;
  // getContentResolver().getType(uri): the MIME type of a shared file, empty when unknown.
  std::string getContentResolverType(const std::string& uri) const;
  bool moveTaskToBack(bool nonRoot);
  // getWindow().getDecorView(): the window's size in pixels.
  int getDecorViewWidth() const;
  int getDecorViewHeight() const;

  // What was started so far, oldest first (tests read it).
  std::vector<std::shared_ptr<Intent>> StartedActivities() const;
  void ClearStartedActivities();

private:
  std::shared_ptr<PackageManager> m_PackageManager;
  std::shared_ptr<NotificationManager> m_NotificationManager;
  std::shared_ptr<AlarmManager> m_AlarmManager = std::make_shared<AlarmManager>();
  std::shared_ptr<Vibrator> m_Vibrator;
  mutable std::mutex m_Lock;  // activities are started from both threads
  std::vector<std::shared_ptr<Intent>> m_Started;
};

}  // namespace platform
