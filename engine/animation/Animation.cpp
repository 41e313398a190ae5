/*
 * Advances the enabled clip states by the frame's delta time and sends the events they pass to the
 * components on the same object. Play rewinds and enables one state and disables the rest; Update
 * then moves it until it reaches its length and switches it off. Nothing advances while the
 * component is culled, so a clip resumes from where it was.
 */
#include "engine/animation/Animation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {

AnimationState& Animation::AddClip(std::string name, float length) {
  if (AnimationState* existing = GetState(name)) {
    existing->length = length;
    return *existing;
  }
  // Growing the vector can move the states, so a reference or pointer handed out earlier may not
  // survive a new clip.
  AnimationState& state = m_States.emplace_back();
  state.name = std::move(name);
  state.length = length;
  return state;
}

AnimationState* Animation::GetState(std::string_view name) {
  auto it = std::find_if(m_States.begin(), m_States.end(), [&](const AnimationState& s) { return s.name == name; });
  return it == m_States.end() ? nullptr : &*it;
}

bool Animation::Play() { return !m_States.empty() && Play(m_States.front().name); }

bool Animation::Play(std::string_view name) {
  AnimationState* state = GetState(name);
  if (!state) return false;
  for (AnimationState& other : m_States) other.enabled = false;
  state->time = 0.0f;
  state->weight = 1.0f;
  state->enabled = true;
  return true;
}

void Animation::Stop() {
  for (AnimationState& state : m_States) {
    state.enabled = false;
    state.time = 0.0f;
  }
}

bool Animation::isPlaying() const {
  return std::any_of(m_States.begin(), m_States.end(), [](const AnimationState& s) { return s.enabled; });
}

void Animation::Sample() { ++m_nSamples; }

bool Animation::isCulled() const {
  if (cullingType == AnimationCullingType::AlwaysAnimate) return false;
  // With no mesh renderer at or below the object there is nothing to be seen, and it counts as
  // culled.
  for (const MeshRenderer* r : gameObject().GetComponentsInChildren<MeshRenderer>())
    if (r->isVisible()) return false;
  return true;
}

void Animation::OnEnable() {
  if (playAutomatically) Play();
}

void Animation::Update() {
  if (isCulled()) return;
  const float dt = Time::deltaTime();
  for (size_t i = 0; i < m_States.size(); ++i) {
    AnimationState& state = m_States[i];
    if (!state.enabled) continue;
    const float from = state.time;
    state.time += dt;
    // A clip played to its end stops there, as a once-wrapped legacy clip does.
    if (state.time >= state.length) {
      state.time = state.length;
      // Switched off before the events go out, so a handler that plays this clip again isn't
      // undone.
      state.enabled = false;
    }
    const float to = state.time;
    // Copied: a handler may play another clip or add one.
    const std::vector<AnimationEvent> events = state.events;
    for (const AnimationEvent& event : events) {
      // An event fires when it lies after from and no later than to: going from 0.4 to 0.6, one at
      // 0.6 fires now and not again next frame. One at 0 could never lie after from, so it is let
      // through when the clip starts at 0.
      if (!(event.time > from || (from == 0.0f && event.time == 0.0f)) || event.time > to) continue;
      GameObject& object = gameObject();
      for (size_t k = 0; k < object.components().size(); ++k) {
        Component* c = object.components()[k].get();
        if (!c->IsDestroying() && c->isActiveAndEnabled()) c->OnMessage(event.functionName, event.stringParameter);
      }
    }
  }
}

}  // namespace engine
