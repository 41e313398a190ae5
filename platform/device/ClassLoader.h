#pragma once
// The app's class loader: the one the main looper's thread carries.
#include "platform/device/JavaObject.h"

namespace platform {

class ClassLoader : public JavaObject {
public:
  ClassLoader();
  // getMainLooper().getThread().getContextClassLoader()
  static std::shared_ptr<ClassLoader> Main();
};

}  // namespace platform
