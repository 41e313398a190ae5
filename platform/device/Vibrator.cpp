/*
 * Maps Java's two vibrate overloads to C++ ones, which post a "vibrate" event, or nothing when no
 * motor is set.
 */
#include "platform/device/Vibrator.h"

#include "platform/device/DeviceEvents.h"

namespace platform {

Vibrator::Vibrator() : JavaObject("android.os.SystemVibrator") {
  Define("hasVibrator", [this](const JavaArgs&) -> JavaValue { return hasVibrator(); });
  // Java overloads by argument: vibrate(long) and vibrate(long[], int).
  Define("vibrate", [this](const JavaArgs& args) -> JavaValue {
    // The type of the first argument picks the overload: an int 30 posts "ms" 30, while an array
    // {0, 100} with -1 posts "pattern" and "repeat".
    if (!args.empty() && std::holds_alternative<int>(args[0])) {
      vibrate(Arg<int>(args, 0));
      return {};
    }
    vibrate(ObjectArg<JavaLongArray>(args, 0)->values(), Arg<int>(args, 1));
    return {};
  });
}

void Vibrator::vibrate(long long milliseconds) {
  if (!hasVibrator()) return;
  DeviceEvents::Post("vibrate", {{"ms", milliseconds}});
}

void Vibrator::vibrate(const std::vector<long long>& pattern, int repeat) {
  if (!hasVibrator()) return;
  DeviceEvents::Post("vibrate", {{"pattern", pattern}, {"repeat", repeat}});
}

}  // namespace platform
