/*
 * Carries messages to the running engine from two entrances, the Java static method and the
 * exported C function, which both end in VeltoPlayer::VeltoSendMessage. Without a running engine
 * the message is dropped and a warning event is posted instead.
 */
#include "platform/device/VeltoPlayer.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "platform/device/Activity.h"
#include "platform/device/DeviceEvents.h"
#include "platform/veltoplugins/VeltoHost.h"

namespace platform {

void VeltoPlayer::VeltoSendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
  if (auto* running = engine::Engine::TryCurrent())
    running->PostMessage(objectName, method, text);
  else
    DeviceEvents::Post("android_log", {{"priority", "W"}, {"tag", "Velto"}, {"message", "no player for " + method}});
}

namespace {
// A function-local static, so the default name is there on first use, whichever caller comes
// first.
std::string& RecordName() {
  static std::string name = "analytics.jsonl";
  return name;
}
}  // namespace

void VeltoPlayer::SetAnalyticsRecordName(std::string name) { RecordName() = std::move(name); }
const std::string& VeltoPlayer::AnalyticsRecordName() { return RecordName(); }

std::shared_ptr<JavaClass> VeltoPlayer::MakeClass() {
  auto javaClass = std::make_shared<JavaClass>(kClassName);
  // The activity is read once, when the class is made, and not on each lookup.
  javaClass->SetStatic("currentActivity", std::static_pointer_cast<JavaObject>(Activity::Current()));
  javaClass->DefineStatic("VeltoSendMessage", [](const JavaArgs& args) -> JavaValue {
    VeltoSendMessage(JavaObject::Arg<std::string>(args, 0), JavaObject::Arg<std::string>(args, 1),
                     JavaObject::Arg<std::string>(args, 2));
    return {};
  });
  return javaClass;
}

}  // namespace platform

extern "C" {

void VeltoSendMessage(const char* objectName, const char* methodName, const char* message) {
  // A null pointer becomes an empty string here, since std::string cannot be built from null.
  platform::VeltoPlayer::VeltoSendMessage(objectName ? objectName : "", methodName ? methodName : "", message ? message : "");
}

const char* VeltoPluginSetting(const char* key) {
  const std::string name = key ? key : "";
  if (name == "persistentDataPath") return engine::Application::persistentDataPath().c_str();
  // The pointer belongs to the stored name, so it holds only until SetAnalyticsRecordName is
  // called again. An empty name gives an empty string, while an unknown key gives null.
  if (name == "analyticsRecord") return platform::VeltoPlayer::AnalyticsRecordName().c_str();
  return nullptr;
}
}
