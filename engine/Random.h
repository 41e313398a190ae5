#pragma once
// The engine's seedable random generator (xorshift128), shared by all game code.
#include <cstdint>

namespace engine {

class Random {
public:
  struct State {
    uint32_t s0, s1, s2, s3;
    bool operator==(const State&) const = default;
  };
  static void InitState(int seed);
  static State state();
  static void SetState(const State& state);
  // Whole numbers in [min, max); max <= min returns min.
  static int Range(int min, int max);
  // Decimals in [a, b], both ends included.
  static float Range(float a, float b);
  // A decimal in [0, 1].
  static float value();

private:
  static uint32_t Next();
};

}  // namespace engine
