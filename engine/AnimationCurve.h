#pragma once
// A curve of authored keys (time, value), evaluated by straight lines between keys
// and held flat beyond the first and last key.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
};

class AnimationCurve {
public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return m_Keys; }

private:
  std::vector<Keyframe> m_Keys;  // sorted by time
};

}  // namespace engine
