#pragma once
// A legacy animation: named clip states on one object, each with its own time,
// weight and enabled flag, played or sampled directly rather than through an
// animator controller. Pickups use it for their collection clips.
#include "engine/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationState {
  std::string name;
  float length = 0.0f;  // seconds
  float time = 0.0f;
  float weight = 0.0f;
  bool enabled = false;
};

class Animation : public Component {
public:
  // Adds (or replaces) a clip state; the first one added is the default clip.
  AnimationState& AddClip(std::string name, float length);
  AnimationState* GetState(std::string_view name);
  AnimationState* defaultState() { return m_States.empty() ? nullptr : &m_States.front(); }
  const std::vector<AnimationState>& states() const { return m_States; }

  // Plays the default clip from its start; false without one.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const;
  // Poses the object at the enabled states' times now, without advancing them.
  void Sample();
  // How many times the object has been posed; the pose itself comes with authored clips.
  int sampleCount() const { return m_nSamples; }

  void Update() override;

private:
  std::vector<AnimationState> m_States;
  int m_nSamples = 0;
};

}  // namespace engine
