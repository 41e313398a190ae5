#pragma once
// A legacy animation: named clip states on one object, each with its own time,
// weight and enabled flag, played or sampled directly rather than through an
// animator controller. Pickups use it for their collection clips.
#include "engine/Component.h"
#include "engine/animation/AnimationClip.h"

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
  // Told to the components of the object as the clip's time passes them.
  std::vector<AnimationEvent> events;
};

// Always: the clips advance whether or not anything of the object is seen. Based on
// renderers: they advance only while a mesh renderer at or below the object was drawn
// by a camera in the last rendered frame (an off-screen object costs nothing).
enum class AnimationCullingType { AlwaysAnimate, BasedOnRenderers };

class Animation : public Component {
public:
  AnimationCullingType cullingType = AnimationCullingType::AlwaysAnimate;
  // Plays the default clip from its start each time the component is enabled.
  bool playAutomatically = false;
  // Whether the clips advance this frame under the culling type.
  bool isCulled() const;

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

  void OnEnable() override;
  void Update() override;

private:
  std::vector<AnimationState> m_States;
  int m_nSamples = 0;
};

}  // namespace engine
