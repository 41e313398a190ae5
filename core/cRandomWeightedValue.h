#pragma once
// Weighted random pick over one shared list of weights (engine random numbers).
#include <cstddef>
#include <vector>

class cRandomWeightedValue {
public:
  static void Reset();
  static void AddWeighting(float weight);
  // An index picked with probability proportional to its weight; -1 when empty.
  static int GetRandomItem();
  // The same pick for a given random value in [0, 1].
  static int GetItemForValue(float randomValue);

  static inline std::vector<float> m_Items;
  static inline float m_fTotalWeighting = 0.0f;
};
