#pragma once
// The maker's shared Android service class "com.zelmont.zelapptrunk.a". Its work
// lies outside the game; here it only records being started (p), paused or
// resumed (q) and stopped (r).
#include "platform/device/JavaClass.h"

namespace platform {

class TrunkService {
public:
  static constexpr const char* kClassName = "com.zelmont.zelapptrunk.a";
  static std::shared_ptr<JavaClass> MakeClass();
};

}  // namespace platform
