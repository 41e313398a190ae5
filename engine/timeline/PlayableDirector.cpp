/*
 * Advances a clock over a timeline asset and sends the signals each step passes. Update moves the
 * time first and then calls SendSignals, whose receivers may call Play or Stop on this director,
 * so both compare the state and the play count afterwards.
 */
#include "engine/timeline/PlayableDirector.h"

#include "engine/Time.h"
#include "engine/Trace.h"

#include <algorithm>

namespace engine {

void PlayableDirector::Play() {
  // Tells a pass already under way that it is out of date, even though the state is Playing again.
  ++m_nPlays;
  m_fTime = 0.0;
  m_bStartPending = true;
  m_State = playableAsset ? PlayState::Playing : PlayState::Paused;
  if (playableAsset) Trace::Write("timeline", {{"event", "play"}, {"name", playableAsset->name}});
}

void PlayableDirector::Stop() {
  if (m_State == PlayState::Playing && playableAsset)
    Trace::Write("timeline", {{"event", "stop"}, {"name", playableAsset->name}, {"time", m_fTime}});
  m_State = PlayState::Paused;
  m_fTime = 0.0;
  m_bStartPending = false;
}

void PlayableDirector::SetGenericBinding(const std::string& trackName, GameObject* object) {
  m_Bindings[trackName] = object;
}

GameObject* PlayableDirector::GetGenericBinding(const std::string& trackName) const {
  auto it = m_Bindings.find(trackName);
  return it == m_Bindings.end() ? nullptr : it->second.get();
}

void PlayableDirector::Update() {
  if (m_State != PlayState::Playing || !playableAsset) return;
  const double from = m_fTime;
  const double end = playableAsset->duration;
  // Cut at the end, so signals at exactly the duration still go out: from 1.98 with a step of 0.05
  // and duration 2, the window is 1.98 to 2.
  const double to = std::min(end, from + (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()));
  const bool includeFrom = m_bStartPending;
  m_bStartPending = false;
  m_fTime = to;
  // A signal may stop or restart the director.
  const unsigned plays = m_nPlays;
  SendSignals(from, to, includeFrom);
  if (m_State == PlayState::Playing && m_nPlays == plays && m_fTime >= end) Stop();
}

void PlayableDirector::SendSignals(double from, double to, bool includeFrom) {
  // Holds the asset, so its tracks outlive a receiver that replaces playableAsset.
  const auto asset = playableAsset;
  const unsigned plays = m_nPlays;
  for (const TimelineTrack& track : asset->tracks) {
    GameObject* target = track.name.empty() ? nullptr : GetGenericBinding(track.name);
    if (!target) target = &gameObject();
    const Handle<GameObject> held(target);
    for (const TimelineSignal& signal : track.signals) {
      // The window leaves out its start, which the previous update covered, except on the first
      // update after Play.
      const bool passed = (signal.time > from || (includeFrom && signal.time >= from)) && signal.time <= to;
      if (!passed) continue;
      // An earlier signal may have destroyed the target.
      if (!held) break;
      for (Component* c : held->GetComponents<Component>())
        if (c->HasAwoken() && !c->IsDestroying()) c->OnMessage(signal.functionName, signal.parameter);
      // A signal that stopped or restarted the director ends this pass.
      if (m_State != PlayState::Playing || m_nPlays != plays) return;
    }
  }
}

}  // namespace engine
