/*
 * Builds a class whose three static methods only post a "trunk" event naming the call and return a
 * Java null.
 */
#include "platform/device/TrunkService.h"

#include "platform/device/DeviceEvents.h"

namespace platform {

std::shared_ptr<JavaClass> TrunkService::MakeClass() {
  auto javaClass = std::make_shared<JavaClass>(kClassName);
  javaClass->DefineStatic("p", [](const JavaArgs&) -> JavaValue {
    DeviceEvents::Post("trunk", {{"call", "p"}});
    return {};
  });
  javaClass->DefineStatic("q", [](const JavaArgs& args) -> JavaValue {
    // Without a boolean first argument Arg throws before Post runs, so no event is recorded.
    DeviceEvents::Post("trunk", {{"call", "q"}, {"paused", JavaObject::Arg<bool>(args, 0)}});
    return {};
  });
  javaClass->DefineStatic("r", [](const JavaArgs&) -> JavaValue {
    DeviceEvents::Post("trunk", {{"call", "r"}});
    return {};
  });
  return javaClass;
}

}  // namespace platform
