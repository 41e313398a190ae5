/*
 * Advances four shared state words and shapes each 32-bit result into whole numbers or decimals,
 * so restoring a saved state replays the same draws.
 */
#include "engine/Random.h"

namespace engine {
namespace {
Random::State g_State{123456789u, 362436069u, 521288629u, 88675123u};
}

void Random::InitState(int seed) {
  // Spread one seed over the four words the way a linear congruential step does.
  g_State.s0 = static_cast<uint32_t>(seed);
  // The added 1 keeps seed 0 from leaving four zero words, a state xorshift never gets out of: s0
  // = 0 gives s1 = 1.
  g_State.s1 = g_State.s0 * 1812433253u + 1u;
  g_State.s2 = g_State.s1 * 1812433253u + 1u;
  g_State.s3 = g_State.s2 * 1812433253u + 1u;
}

Random::State Random::state() { return g_State; }
void Random::SetState(const State& state) { g_State = state; }

uint32_t Random::Next() {
  uint32_t t = g_State.s0 ^ (g_State.s0 << 11);
  g_State.s0 = g_State.s1;
  g_State.s1 = g_State.s2;
  g_State.s2 = g_State.s3;
  g_State.s3 = g_State.s3 ^ (g_State.s3 >> 19) ^ t ^ (t >> 8);
  return g_State.s3;
}

int Random::Range(int min, int max) {
  // Returns without a draw, so the sequence does not advance.
  if (max <= min) return min;
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(static_cast<int64_t>(min) + Next() % span);
}

float Random::value() { return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float Random::Range(float a, float b) { return a + (b - a) * value(); }

}  // namespace engine
