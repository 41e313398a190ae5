/*
 * Scales a random value by the total weight and walks a running sum until it passes that target.
 */
#include "core/cRandomWeightedValue.h"

#include "engine/Random.h"

void cRandomWeightedValue::Reset() {
  m_Items.clear();
  m_fTotalWeighting = 0.0f;
}

void cRandomWeightedValue::AddWeighting(float weight) {
  m_Items.push_back(weight);
  m_fTotalWeighting += weight;
}

int cRandomWeightedValue::GetRandomItem() { return GetItemForValue(engine::Random::value()); }

int cRandomWeightedValue::GetItemForValue(float randomValue) {
  if (m_Items.empty()) return -1;
  const float target = m_fTotalWeighting * randomValue;
  float sum = 0.0f;
  for (size_t i = 0; i < m_Items.size(); ++i) {
    // The last item takes the remainder, so 1.0 or rounding in the sum still gives an index. With
    // weights 1 and 3, a value of 0.25 gives target 1, which is not below 1, so index 1.
    if (i + 1 == m_Items.size()) return static_cast<int>(i);
    sum += m_Items[i];
    if (target < sum) return static_cast<int>(i);
  }
  return -1;
}
