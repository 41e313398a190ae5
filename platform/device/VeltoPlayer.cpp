#include "platform/device/VeltoPlayer.h"

#include "engine/Engine.h"
#include "platform/device/Activity.h"
#include "platform/device/DeviceEvents.h"

namespace platform {

void VeltoPlayer::VeltoSendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
  if (auto* running = engine::Engine::TryCurrent())
    running->PostMessage(objectName, method, text);
  else
    DeviceEvents::Post("android_log", {{"priority", "W"}, {"tag", "Velto"}, {"message", "no player for " + method}});
}

std::shared_ptr<JavaClass> VeltoPlayer::MakeClass() {
  auto javaClass = std::make_shared<JavaClass>(kClassName);
  javaClass->SetStatic("currentActivity", std::static_pointer_cast<JavaObject>(Activity::Current()));
  javaClass->DefineStatic("VeltoSendMessage", [](const JavaArgs& args) -> JavaValue {
    VeltoSendMessage(JavaObject::Arg<std::string>(args, 0), JavaObject::Arg<std::string>(args, 1),
                     JavaObject::Arg<std::string>(args, 2));
    return {};
  });
  return javaClass;
}

}  // namespace platform
