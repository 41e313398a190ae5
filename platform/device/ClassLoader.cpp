/*
 * Lets bridge code look classes up by name through a loader object; loadClass passes the name
 * straight to JavaClass::ForName.
 */
#include "platform/device/ClassLoader.h"

#include "platform/device/JavaClass.h"

namespace platform {

ClassLoader::ClassLoader() : JavaObject("dalvik.system.PathClassLoader") {
  Define("loadClass", [](const JavaArgs& args) -> JavaValue {
    return std::static_pointer_cast<JavaObject>(JavaClass::ForName(Arg<std::string>(args, 0)));
  });
}

std::shared_ptr<ClassLoader> ClassLoader::Main() {
  // Created on the first call and shared by all later ones.
  static const auto loader = std::make_shared<ClassLoader>();
  return loader;
}

}  // namespace platform
