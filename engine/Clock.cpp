/*
 * Now() adds two parts: a time picked by the mode, and an offset that Advance grows. Each mode
 * switch sets the offset back to zero, so an Advance made before the switch is lost. The state is
 * shared by the whole process and has no lock.
 */
#include "engine/Clock.h"

#include "engine/Engine.h"
#include "engine/Time.h"

namespace engine {
namespace {
enum class Mode { Real, Virtual, Fixed };
Mode g_Mode = Mode::Real;
Clock::time_point g_Base;
double g_BaseEngineTime = 0.0;
Clock::time_point::duration g_Advanced{0};  // moved on by Advance, in every mode

double EngineSeconds() { return Engine::TryCurrent() ? Time::unscaledTimeAsDouble() : 0.0; }
}  // namespace

Clock::time_point Clock::Now() { return Unadvanced() + g_Advanced; }

Clock::time_point Clock::Unadvanced() {
  switch (g_Mode) {
    case Mode::Real: return std::chrono::system_clock::now();
    case Mode::Fixed: return g_Base;
    case Mode::Virtual: {
      // With engine time 5 s at UseVirtual and 7.5 s now, this gives the start plus 2.5 s.
      const auto elapsed = std::chrono::duration<double>(EngineSeconds() - g_BaseEngineTime);
      return g_Base + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
    }
  }
  return std::chrono::system_clock::now();
}

void Clock::UseVirtual(time_point start) {
  g_Advanced = {};
  g_Mode = Mode::Virtual;
  g_Base = start;
  g_BaseEngineTime = EngineSeconds();
}

void Clock::SetFixed(time_point now) {
  g_Advanced = {};
  g_Mode = Mode::Fixed;
  g_Base = now;
}

void Clock::UseReal() {
  g_Advanced = {};
  g_Mode = Mode::Real;
}

void Clock::Advance(std::chrono::system_clock::duration by) { g_Advanced += by; }

int Clock::Millisecond() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
  // Before 1970 the remainder can be negative: -1 ms gives -1, then 999, so the result stays in
  // range.
  return static_cast<int>(((ms % 1000) + 1000) % 1000);
}

long long Clock::UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

}  // namespace engine
