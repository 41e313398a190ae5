/*
 * Poses an object's bones from the clip named by the animator's current base-layer state, moves
 * the object by the root bone's ground motion and raises the clip's events. Step does this by
 * turning the state's normalized time into clip time. Between steps, m_LastState, m_Current and
 * m_fLastTime record how far the clip has been played. A watcher hook on the animator's states
 * calls OnStateLeft, which uses that record to raise the events between the last step and the
 * exit.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayerModule.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::vector<ClipPlayer*>& Registry() {
  static std::vector<ClipPlayer*> players;
  return players;
}

// Searches depth first and returns the first match, going through a child's whole subtree before
// its next sibling. The root itself is not compared.
Transform* FindBelow(Transform& root, const std::string& name) {
  for (int i = 0; i < root.childCount(); ++i) {
    Transform* child = root.GetChild(i);
    if (child->gameObject().name() == name) return child;
    if (Transform* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// Put on every state: an animator can leave a state in the same advance that takes
// its clip to the end, before the player has seen that time.
class ClipExitWatcher : public StateMachineBehaviour {
public:
  explicit ClipExitWatcher(const Handle<ClipPlayer>& player) : m_Player(player) {}
  void OnStateExit(Animator&, const AnimatorStateInfo& state) override {
    if (ClipPlayer* player = m_Player.get()) player->OnStateLeft(state);
  }

private:
  // The animator owns the watcher, which can outlive the player, so the player is looked up on
  // each exit.
  Handle<ClipPlayer> m_Player;
};

ClipPlayer::ClipPlayer() {
  Registry().push_back(this);
  if (Engine::TryCurrent()) ClipPlayerModule::Ensure();
}

ClipPlayer::~ClipPlayer() { std::erase(Registry(), this); }

const std::vector<ClipPlayer*>& ClipPlayer::All() { return Registry(); }

// The remembered clips belong to the former library, so they go with it. Clearing m_LastState
// makes the next Step treat the state as new.
void ClipPlayer::SetClips(std::shared_ptr<const AnimationClipLibrary> clips) {
  m_Clips = std::move(clips);
  m_Bones.clear();
  m_TrackClip = nullptr;
  m_TrackBones.clear();
  m_Current = nullptr;
  m_LastState = 0;
}

Transform* ClipPlayer::FindBone(const std::string& bone) {
  if (bone.empty()) return &transform();  // the animated object itself
  if (auto it = m_Bones.find(bone); it != m_Bones.end()) return it->second ? &it->second->transform() : nullptr;
  Transform* found = FindBelow(transform(), bone);
  // A failed search is stored too, so a bone added later under that name is not found until
  // SetClips clears the map.
  m_Bones[bone] = found ? &found->gameObject() : nullptr;
  return found;
}

// Covers the times after `from` up to and including `to`, so an event on the border of two steps
// is raised once. `includeFrom` adds the start itself, for events at time 0 of a new state. Time
// that runs backwards raises nothing.
void ClipPlayer::RaiseEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
  if (clip.events.empty() || to < from) return;
  const float length = clip.length;
  // A looping clip passes its events once per lap.
  const int firstLap = clip.loop && length > 0.0f ? static_cast<int>(std::floor(from / length)) : 0;
  const int lastLap = clip.loop && length > 0.0f ? static_cast<int>(std::floor(to / length)) : 0;
  for (int lap = firstLap; lap <= lastLap; ++lap)
    for (const AnimationEvent& event : clip.events) {
      // With a length of 1, an event at 0.2 and a step from 0.9 to 1.3, lap 0 gives 0.2, which has
      // passed, and lap 1 gives 1.2, which is raised.
      const float at = event.time + static_cast<float>(lap) * length;
      if ((at > from || (includeFrom && at == from)) && at <= to) {
        GameObject& object = gameObject();
        // The size and component are read anew each round, as a receiver may add components, and
        // one disabled or being destroyed by an earlier receiver is skipped.
        for (size_t k = 0; k < object.components().size(); ++k) {
          Component* c = object.components()[k].get();
          if (!c->IsDestroying() && c->isActiveAndEnabled()) c->OnMessage(event.functionName, event.stringParameter);
        }
      }
    }
}

// Gives the root's travel since the clip began, without jumping back at the end of a lap, so two
// results can be subtracted. A clip that doesn't loop stops at its last position.
glm::vec3 ClipPlayer::RootPosition(const AnimationClip& clip, const BoneTrack& track, float time) const {
  glm::vec3 position(0.0f);
  glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
  if (!clip.loop || clip.length <= 0.0f) {
    AnimationClip::Sample(track, std::min(time, clip.length), position, rotation);
    return position;
  }
  // Every lap of a looping clip carries on from where the last one ended.
  const float laps = std::floor(time / clip.length);
  glm::vec3 start(0.0f), end(0.0f);
  AnimationClip::Sample(track, 0.0f, start, rotation);
  AnimationClip::Sample(track, clip.length, end, rotation);
  AnimationClip::Sample(track, time - laps * clip.length, position, rotation);
  // If a lap of length 1 moves steadily from 0 to 2, time 2.25 gives 0.5 plus two laps of 2, so
  // 4.5.
  return position + laps * (end - start);
}

void ClipPlayer::WatchStates(Animator& animator) {
  // Setting a controller drops an animator's hooks: put ours back when they are gone.
  if (animator.GetBehaviour<ClipExitWatcher>()) return;
  // Only states that name a clip get a watcher, as the others have no events to finish.
  for (const AnimatorState& state : animator.runtimeAnimatorController()->states)
    if (!state.clip.empty()) animator.AddStateBehaviour(state.name, std::make_unique<ClipExitWatcher>(Handle<ClipPlayer>(this)));
}

void ClipPlayer::OnStateLeft(const AnimatorStateInfo& state) {
  // Watchers also sit on states of upper layers; the hash check lets through only the state that
  // Step last played.
  if (!m_Current || state.shortNameHash != m_LastState) return;
  RaiseEvents(*m_Current, m_fLastTime, state.normalizedTime * m_Current->length, false);
  // Makes the next Step see a new state even when the animator goes straight back into this one.
  m_LastState = 0;
}

void ClipPlayer::Step() {
  // Components only join at the end of the list, so the first animator stays the first
  // until it is destroyed.
  Animator* animator = m_Animator.get();
  if (!animator || animator->IsDestroying()) {
    animator = GetComponent<Animator>();
    m_Animator = animator;
  }
  if (!animator || !animator->isActiveAndEnabled() || !m_Clips || !animator->runtimeAnimatorController()) return;
  WatchStates(*animator);
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
  // Hash 0 means that the base layer has not entered a state yet.
  if (info.shortNameHash == 0) return;
  const AnimatorController& controller = *animator->runtimeAnimatorController();
  const int stateIndex = controller.FindState(info.shortNameHash);
  const AnimationClip* clip = stateIndex >= 0 ? m_Clips->Find(controller.states[static_cast<size_t>(stateIndex)].clip) : nullptr;
  const bool newState = info.shortNameHash != m_LastState || clip != m_Current;
  // Stored before the check for a clip, so a state without one also ends the previous clip.
  m_LastState = info.shortNameHash;
  m_Current = clip;
  if (!clip) return;
  // The clip is stretched over the state's length: half way through a 2 second state, a 1 second
  // clip is at 0.5.
  const float time = info.normalizedTime * clip->length;
  const float previous = newState ? 0.0f : m_fLastTime;
  m_fLastTime = time;
  // The pose needs a time inside the clip, while `time` keeps counting laps for the events and
  // root motion.
  const float local = clip->loop && clip->length > 0.0f ? std::fmod(time, clip->length) : std::min(time, clip->length);

  // Bones are looked up only when the clip changes. A track without a bone still takes a slot, so
  // that index i fits both lists.
  if (clip != m_TrackClip) {
    m_TrackBones.clear();
    for (const BoneTrack& track : clip->tracks) {
      Transform* bone = FindBone(track.bone);
      m_TrackBones.emplace_back(bone ? &bone->gameObject() : nullptr);
    }
    m_TrackClip = clip;
  }

  const BoneTrack* rootTrack = animator->applyRootMotion ? clip->FindTrack(rootBone) : nullptr;
  for (size_t i = 0; i < clip->tracks.size(); ++i) {
    const BoneTrack& track = clip->tracks[i];
    GameObject* boneObject = m_TrackBones[i].get();
    if (!boneObject) continue;
    Transform* bone = &boneObject->transform();
    glm::vec3 position = bone->localPosition();
    glm::quat rotation = bone->localRotation();
    glm::vec3 scale = bone->localScale();
    AnimationClip::Sample(track, local, position, rotation, scale);
    if (&track == rootTrack && track.hasPosition) {
      // The root's ground motion moves the object; the bone keeps its height.
      glm::vec3 start(0.0f);
      glm::quat ignored;
      AnimationClip::Sample(track, 0.0f, start, ignored);
      // Held at the clip's first ground position, or the motion would show twice, in the bone and
      // in the object.
      position.x = start.x;
      position.z = start.z;
    }
    bone->SetLocalPosition(position);
    bone->SetLocalRotation(rotation);
    if (track.hasScale) bone->SetLocalScale(scale);
  }
  // Runs only when time moved forward, so a paused or reversed clip leaves the object in place.
  if (rootTrack && rootTrack->hasPosition && time > previous) {
    glm::vec3 delta = RootPosition(*clip, *rootTrack, time) - RootPosition(*clip, *rootTrack, previous);
    delta.y = 0.0f;
    // The motion is in the object's own axes, so it is turned by the object's rotation first.
    transform().Translate(transform().rotation() * delta);
  }
  // Comes last, so receivers find the bones and the object already in this step's pose.
  RaiseEvents(*clip, previous, time, newState);
}

}  // namespace engine
