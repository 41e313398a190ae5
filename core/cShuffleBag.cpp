/*
 * Hashes the local date and time text into a seed.
 */
#include "core/cShuffleBag.h"

#include "engine/Clock.h"

#include <ctime>

namespace shuffle_bag_detail {
unsigned SeedFromNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(engine::Clock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
  // The cast keeps only the low bits where size_t is wider than unsigned.
  return static_cast<unsigned>(std::hash<std::string>{}(text));
}
}  // namespace shuffle_bag_detail
