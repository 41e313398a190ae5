#pragma once
// Plays, on the bones below its object (the bone "" is the object itself), the
// clip of its animator's current state (the state's "clip"), raises the clip's
// events as its time passes them (each as Component::OnMessage(function, parameter)
// on the animator's object) and, while the animator applies root motion, moves the
// object by the root bone's motion instead of moving the bone. Runs right after the
// animators have advanced.
#include "engine/Component.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Animator;

class ClipPlayer : public Component {
public:
  ClipPlayer();
  ~ClipPlayer() override;

  void SetClips(std::shared_ptr<const AnimationClipLibrary> clips);
  const std::shared_ptr<const AnimationClipLibrary>& clips() const { return m_Clips; }
  // The bone whose motion becomes the object's under root motion.
  std::string rootBone = "rootbone";

  // The clip playing now, or none.
  const AnimationClip* currentClip() const { return m_Current; }
  // One step after the animator advanced (the module calls it).
  void Step();

  static const std::vector<ClipPlayer*>& All();

private:
  friend class ClipExitWatcher;
  // The animator is leaving a state: its clip's events up to that moment are due.
  void OnStateLeft(const AnimatorStateInfo& state);
  void WatchStates(Animator& animator);
  Transform* FindBone(const std::string& bone);
  void RaiseEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
  glm::vec3 RootPosition(const AnimationClip& clip, const BoneTrack& track, float time) const;

  std::shared_ptr<const AnimationClipLibrary> m_Clips;
  std::unordered_map<std::string, Handle<GameObject>> m_Bones;  // looked up once
  // The bone of each track of the clip last played, so a step looks no name up.
  const AnimationClip* m_TrackClip = nullptr;
  std::vector<Handle<GameObject>> m_TrackBones;
  Handle<Animator> m_Animator;  // the object's animator, found once
  const AnimationClip* m_Current = nullptr;
  int m_LastState = 0;
  float m_fLastTime = 0.0f;  // unwrapped clip time of the last step
};

}  // namespace engine
