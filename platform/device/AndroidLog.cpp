/*
 * Turns the app's log calls into "android_log" device events, with MakeClass exposing the same
 * call to the Java bridge.
 */
#include "platform/device/AndroidLog.h"

#include "platform/device/DeviceEvents.h"

namespace platform {

void AndroidLog::i(const std::string& tag, const std::string& message) {
  DeviceEvents::Post("android_log", {{"priority", "I"}, {"tag", tag}, {"message", message}});
}

std::shared_ptr<JavaClass> AndroidLog::MakeClass() {
  auto javaClass = std::make_shared<JavaClass>(kClassName);
  javaClass->DefineStatic("i", [](const JavaArgs& args) -> JavaValue {
    i(JavaObject::Arg<std::string>(args, 0), JavaObject::Arg<std::string>(args, 1));
    // Log.i returns an int in Java, so the bridge hands back a number rather than null.
    return 0;
  });
  return javaClass;
}

}  // namespace platform
