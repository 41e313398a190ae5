#pragma once
// Plays a timeline asset on its object: time runs from 0 to the asset's duration in
// scaled time (or unscaled), each signal whose time is passed is sent once as
// Component::OnMessage(function, parameter) to the components of the object its
// track is bound to (this object when unbound), and at the end the director stops.
#include "engine/Component.h"
#include "engine/timeline/TimelineAsset.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

enum class PlayState { Paused, Playing };

class PlayableDirector : public Component {
public:
  std::shared_ptr<const TimelineAsset> playableAsset;
  bool unscaledTime = false;

  // From the start; signals at time 0 go out on the first update.
  void Play();
  // Back to time 0 and paused; signals not yet sent are dropped.
  void Stop();
  PlayState state() const { return m_State; }
  double time() const { return m_fTime; }
  double duration() const { return playableAsset ? playableAsset->duration : 0.0; }

  void SetGenericBinding(const std::string& trackName, GameObject* object);
  GameObject* GetGenericBinding(const std::string& trackName) const;

  void Update() override;

private:
  void SendSignals(double from, double to, bool includeFrom);

  std::map<std::string, Handle<GameObject>> m_Bindings;
  PlayState m_State = PlayState::Paused;
  double m_fTime = 0.0;
  bool m_bStartPending = false;  // time 0 not yet passed
  unsigned m_nPlays = 0;  // tells a restart from inside a signal
};

}  // namespace engine
