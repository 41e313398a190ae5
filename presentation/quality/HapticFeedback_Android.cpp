/*
 * Finds the phone's vibrator through the Java bridge and plays a pulse or a pattern on it by id.
 * The service is looked up on first access and kept in a function-local static; null there means
 * no vibration, which CanVibrate reports and the trigger checks. Initialise repeats the lookup and
 * replaces the kept result.
 */
#include "presentation/quality/HapticFeedback_Android.h"

#include "core/app/ZelApp_AndroidJava.h"
#include "platform/device/Vibrator.h"

#include <vector>

namespace {
// Off and on times in milliseconds, starting with an off time; played once.
const std::vector<long long> kSuccessPattern = {0, 30, 30, 30, 30, 30, 30, 20};
// 50 ms on, 60 off and 40 on: 150 ms in all.
const std::vector<long long> kWarningPattern = {0, 50, 60, 40};
const std::vector<long long> kFailurePattern = {0, 40, 50, 50};
// Android takes the index to repeat a pattern from, and -1 means no repeat.
constexpr int kPlayOnce = -1;

bool& Initialised() {
  static bool initialised = false;
  return initialised;
}
}  // namespace

std::shared_ptr<platform::JavaObject>& HapticFeedback_Android::g_VibratorService() {
  static std::shared_ptr<platform::JavaObject> service;
  if (!Initialised()) {
    // The flag is set before the call because Initialise comes back here for the reference; set
    // afterwards, the two would call each other without end.
    Initialised() = true;
    Initialise();
  }
  return service;
}

void HapticFeedback_Android::Initialise() {
  Initialised() = true;
  std::shared_ptr<platform::JavaObject>& service = g_VibratorService();
  // Cleared first, so a failed lookup leaves no vibrator instead of the earlier one.
  service.reset();
  try {
    auto vibrator = ZelApp_AndroidJava::CallNullableMethod(ZelApp_AndroidJava::GetCurrentActivity(),
                                                           "getSystemService", {std::string("vibrator")});
    if (vibrator && std::get<bool>(vibrator->Call("hasVibrator"))) service = std::move(vibrator);
  } catch (const std::exception&) {
    // A bridge that fails leaves the phone without haptics.
  }
}

bool HapticFeedback_Android::CanVibrate() { return g_VibratorService() != nullptr; }

void HapticFeedback_Android::_triggerFeedbackGenerator(int id, bool /*advanced*/) {
  const auto& vibrator = g_VibratorService();
  if (!vibrator) return;
  auto pulse = [&](int milliseconds) { vibrator->Call("vibrate", {milliseconds}); };
  auto pattern = [&](const std::vector<long long>& times) {
    vibrator->Call("vibrate", {std::static_pointer_cast<platform::JavaObject>(
                                   std::make_shared<platform::JavaLongArray>(times)),
                               kPlayOnce});
  };
  // The ids are HapticTap's feedback types 0 to 6; other ids do nothing.
  switch (id) {
    case 0: pulse(10); break;
    case 1: pulse(25); break;
    case 2: pulse(50); break;
    case 3: pulse(80); break;
    case 4: pattern(kSuccessPattern); break;
    case 5: pattern(kWarningPattern); break;
    case 6: pattern(kFailurePattern); break;
    default: break;
  }
}
