#pragma once
// The vibrator service ("vibrator"): whether the phone has a motor, one pulse of a
// time, or a pattern of off and on times. The desktop has no motor; every vibration
// is traced as "vibrate" so runs and tests can see what the player would feel.
#include "platform/device/JavaObject.h"

#include <atomic>
#include <vector>

namespace platform {

// A Java long[]: the only array the bridge carries (vibration patterns).
class JavaLongArray : public JavaObject {
public:
  explicit JavaLongArray(std::vector<long long> values) : JavaObject("[J"), m_Values(std::move(values)) {}
  const std::vector<long long>& values() const { return m_Values; }

private:
  std::vector<long long> m_Values;
};

class Vibrator : public JavaObject {
public:
  Vibrator();
  bool hasVibrator() const { return m_bHasVibrator.load(); }
  // Milliseconds on, once.
  void vibrate(long long milliseconds);
  // Off, on, off, ... in milliseconds; `repeat` is the index to loop from, -1 plays once.
  void vibrate(const std::vector<long long>& pattern, int repeat);
  // Whether the phone has a motor (true until set; tests set it).
  void SetHasVibrator(bool has) { m_bHasVibrator.store(has); }

private:
  std::atomic<bool> m_bHasVibrator{true};
};

}  // namespace platform
