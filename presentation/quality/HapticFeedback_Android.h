#pragma once
// Vibration through the Android vibrator service: one pulse for the impacts, a
// pattern for the notifications.
#include <memory>

namespace platform {
class JavaObject;
}

class HapticFeedback_Android {
public:
  // The vibrator, when the activity has one with a motor; looked up on first use.
  static bool CanVibrate();
  static void _triggerFeedbackGenerator(int id, bool advanced);
  // Looks the vibrator up again (first use does it; tests change the phone).
  static void Initialise();

private:
  static std::shared_ptr<platform::JavaObject>& g_VibratorService();
};
