/*
 * Plays a collection clip live and later poses it by replay time. The class holds no state:
 * callers keep the state name from PlayCollection and the time stamped by Record, and hand both
 * back during the replay. A missing animation, or an empty or unknown state name, makes the replay
 * calls do nothing.
 */
#include "run/field/cZoneReplay.h"

#include "engine/Time.h"
#include "engine/animation/Animation.h"

#include <algorithm>

namespace {
engine::AnimationState* StateOf(engine::Animation* animation, const std::string& state) {
  return animation && !state.empty() ? animation->GetState(state) : nullptr;
}

// Clamped to the clip: collected at 4.0 with a 1.5 second clip, replay time 3.0 gives 0, 4.6 gives
// 0.6 and 7.0 holds the end at 1.5.
float SinceCollected(const engine::AnimationState& state, float collectedTime, const cReplayManager::sReplayData& data) {
  return std::clamp(data.fReplayTime - collectedTime, 0.0f, state.length);
}

void Rewind(engine::AnimationState& state) {
  state.time = 0.0f;
  state.enabled = true;
  state.weight = 1.0f;
}
}  // namespace

std::string cZoneReplay::PlayCollection(engine::Animation* animation) {
  if (!animation) return {};
  animation->Play();
  const engine::AnimationState* state = animation->defaultState();
  return state ? state->name : std::string();
}

// A negative time means not stamped yet, so later records leave the first stamp alone.
void cZoneReplay::Record(bool collected, float& collectedTime, const cReplayManager::sReplayData& data) {
  if (collected && collectedTime < 0.0f) collectedTime = data.fReplayTime;
}

void cZoneReplay::ShowUncollected(engine::Animation* animation, const std::string& state) {
  engine::AnimationState* s = StateOf(animation, state);
  if (!s) return;
  animation->Stop();
  Rewind(*s);
  animation->Sample();
}

void cZoneReplay::Update(engine::Animation* animation, const std::string& state, float collectedTime,
                         const cReplayManager::sReplayData& data) {
  engine::AnimationState* s = StateOf(animation, state);
  if (!s) return;
  const float t = SinceCollected(*s, collectedTime, data);
  // True when the collection lies at most one frame ahead: 4.00 against replay time 3.99 and a
  // 0.02 step. There t is still 0, so the stop below follows in the same call.
  if (collectedTime > data.fReplayTime && collectedTime <= data.fReplayTime + engine::Time::deltaTime()) Rewind(*s);
  if (t <= 0.0f) {
    animation->Stop();
    return;
  }
  s->time = t;
  s->enabled = true;
  s->weight = 1.0f;
  animation->Sample();
}

void cZoneReplay::RewindAndPlay(engine::Animation* animation, const std::string& state) {
  engine::AnimationState* s = StateOf(animation, state);
  if (!s) return;
  Rewind(*s);
  animation->Play(state);
}

void cZoneReplay::Pose(engine::Animation* animation, const std::string& state, float collectedTime,
                       const cReplayManager::sReplayData& data) {
  engine::AnimationState* s = StateOf(animation, state);
  if (!s) return;
  s->time = SinceCollected(*s, collectedTime, data);
  s->enabled = true;
  s->weight = 1.0f;
  animation->Sample();
}
