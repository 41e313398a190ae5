/*
 * Stands in for the Java activity: the constructor publishes methods by name, and those entries
 * unpack their arguments and forward to the C++ methods or the managers held here. Started intents
 * go to the device events and to a list guarded by a lock, which the other methods copy or clear.
 */
#include "platform/device/Activity.h"

#include "engine/Application.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/DeviceWindow.h"
#include "platform/device/InputAgent.h"
#include "platform/device/UiThread.h"

#include <filesystem>

namespace platform {

Activity::Activity()
    : JavaObject("com.velto.player.VeltoPlayerActivity"),
      m_PackageManager(std::make_shared<PackageManager>()),
      m_NotificationManager(std::make_shared<NotificationManager>()),
      m_Vibrator(std::make_shared<Vibrator>()) {
  Define("getPackageManager",
         [this](const JavaArgs&) -> JavaValue { return std::static_pointer_cast<JavaObject>(m_PackageManager); });
  // An unknown service name turns the null pointer into an empty JavaValue.
  Define("getSystemService", [this](const JavaArgs& args) -> JavaValue {
    if (auto service = getSystemService(Arg<std::string>(args, 0))) return service;
    return {};
  });
  Define("startActivity", [this](const JavaArgs& args) -> JavaValue {
    startActivity(ObjectArg<Intent>(args, 0));
    return {};
  });
  Define("moveTaskToBack", [this](const JavaArgs& args) -> JavaValue { return moveTaskToBack(Arg<bool>(args, 0)); });
  // The desktop records every touch sample between frames, as the maker's agent does.
  SetField("mInputAgent", std::static_pointer_cast<JavaObject>(std::make_shared<InputAgent>()));
}

std::shared_ptr<Activity> Activity::Current() {
  // Built on the first call, even when threads race for it, and shared by every later caller.
  static const auto activity = std::make_shared<Activity>();
  return activity;
}

void Activity::runOnUiThread(std::function<void()> runnable) const { UiThread::Post(std::move(runnable)); }

void Activity::startActivity(std::shared_ptr<Intent> intent) {
  // Only a chooser wrapped around a send intent counts as a share; a chooser with no target, or
  // with another action inside, is posted as "activity_started".
  const bool share = intent->getAction() == Intent::ACTION_CHOOSER && intent->getTarget() &&
                     intent->getTarget()->getAction() == Intent::ACTION_SEND;
  // Posted before the lock is taken, so the lock covers only the list, and before the move below,
  // which leaves the local pointer empty.
  DeviceEvents::Post(share ? "share" : "activity_started", intent->ToJson());
  std::lock_guard guard(m_Lock);
  m_Started.push_back(std::move(intent));
}

std::shared_ptr<JavaObject> Activity::getSystemService(const std::string& name) const {
  // Each name returns the same instance as the matching getter, so alarms or notifications set
  // through either route end up in one object.
  if (name == "notification") return m_NotificationManager;
  if (name == "alarm") return m_AlarmManager;
  if (name == "vibrator") return m_Vibrator;
  return nullptr;
}

std::string Activity::getCacheDir() const { return engine::Application::temporaryCachePath(); }

std::string Activity::getContentResolverType(const std::string& uri) const {
  // Goes by the extension alone and never opens the file: "shot.jpeg" gives "image/jpeg", a name
  // without an extension gives an empty string.
  const std::string extension = std::filesystem::path(uri).extension().string();
  if (extension == ".png") return "image/png";
  if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
  return {};
}

bool Activity::moveTaskToBack(bool nonRoot) {
  DeviceEvents::Post("move_task_to_back", {{"nonRoot", nonRoot}});
  return true;
}

int Activity::getDecorViewWidth() const { return DeviceWindow::Size().first; }
int Activity::getDecorViewHeight() const { return DeviceWindow::Size().second; }

std::vector<std::shared_ptr<Intent>> Activity::StartedActivities() const {
  std::lock_guard guard(m_Lock);
  // The vector is copied while locked, so the caller can walk it during later starts; the intents
  // themselves stay shared.
  return m_Started;
}

void Activity::ClearStartedActivities() {
  std::lock_guard guard(m_Lock);
  m_Started.clear();
}

}  // namespace platform
