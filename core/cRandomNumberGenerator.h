#pragma once
// The reference MT19937 generator (one 32-bit seed, 32-bit outputs); the app key is
// drawn from it, so its sequence must never change.
#include <cstdint>
#include <random>

class cRandomNumberGenerator {
public:
  explicit cRandomNumberGenerator(int seed);
  uint32_t Random();

  static constexpr int N = 624;
  static constexpr int M = 397;

private:
  // std::mt19937 is exactly the published generator, seeding included.
  std::mt19937 m_Engine;
};
