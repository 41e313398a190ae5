#pragma once
// Wall-clock time for the game (dates, daily rewards, seeds). Headless runs can
// pin it so that the same input gives the same run; tests can set it.
#include <chrono>

namespace engine {

class Clock {
public:
  using time_point = std::chrono::system_clock::time_point;
  static time_point Now();
  // From now on Now() is `start` plus the engine's unscaled time since this call.
  static void UseVirtual(time_point start);
  // Now() returns exactly this until cleared.
  static void SetFixed(time_point now);
  static void UseReal();
  // Moves the clock on by `by` in whichever mode it runs (time spent in the background).
  static void Advance(std::chrono::system_clock::duration by);
  // Millisecond part (0 to 999) of Now().
  static int Millisecond();
  // Whole UTC seconds since 1970.
  static long long UnixSeconds();

private:
  static time_point Unadvanced();
};

}  // namespace engine
