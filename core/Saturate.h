#pragma once
// Counter arithmetic that stops at the ends of int instead of wrapping: counters come
// from save files too, and a huge one plus a reward must not turn negative.
#include <limits>

namespace Saturate {
inline int Add(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
}  // namespace Saturate
