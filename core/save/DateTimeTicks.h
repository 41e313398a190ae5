#pragma once
// Save records keep dates as date-time ticks: 100 ns steps since 0001-01-01 00:00 of
// the wall clock they were taken on (local time here). Daily tests compare the day of
// the year of such dates.
#include <chrono>
#include <cstdint>
#include <ctime>

namespace DateTimeTicks {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSecondsFromYear1To1970 = 62'135'596'800;

// A wall-clock time as if it were UTC: local time when `local`, else UTC.
inline std::chrono::sys_seconds WallClock(std::chrono::system_clock::time_point t, bool local = true) {
  const std::time_t utc = std::chrono::system_clock::to_time_t(t);
  std::tm parts{};
  if (local) localtime_r(&utc, &parts);
  else gmtime_r(&utc, &parts);
  return std::chrono::sys_seconds(std::chrono::seconds(timegm(&parts)));
}

inline int64_t FromWallClock(std::chrono::sys_seconds wall) {
  return (wall.time_since_epoch().count() + kSecondsFromYear1To1970) * kTicksPerSecond;
}

inline std::chrono::year_month_day DateOf(int64_t ticks) {
  const int64_t seconds = ticks / kTicksPerSecond - kSecondsFromYear1To1970;
  return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(seconds))));
}

// 1 to 366.
inline int DayOfYear(const std::chrono::year_month_day& date) {
  using namespace std::chrono;
  return static_cast<int>((sys_days(date) - sys_days(date.year() / January / 1)).count()) + 1;
}

// The day of the year (1 to 366) of a moment on the local wall clock.
inline int LocalDayOfYear(std::chrono::system_clock::time_point t) { return DayOfYear(DateOf(FromWallClock(WallClock(t)))); }

}  // namespace DateTimeTicks
