#pragma once
// android.util.Log: lines go to the device's log, which the run trace shows as
// "android_log".
#include "platform/device/JavaClass.h"

namespace platform {

class AndroidLog {
public:
  static constexpr const char* kClassName = "android.util.Log";
  static void i(const std::string& tag, const std::string& message);
  static std::shared_ptr<JavaClass> MakeClass();
};

}  // namespace platform
