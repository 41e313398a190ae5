#pragma once
// A scene's own sound source (a stadium's loop, say) that follows the player's
// sound-effects switch and the pause of in-game sounds. It leaves the audio object's
// list when its scene unloads.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"

class cAudioManager;

class cIngameSound : public engine::Component {
public:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void ToggleSound();
  void SetSoundEnabled(bool enabled);
  void SetSoundPaused(bool paused);
  void UpdateAudioClip(std::shared_ptr<engine::AudioClip> clip);

  engine::Handle<engine::AudioSource> m_AudioSource;
  bool m_bAutoPlay = true;
  engine::Handle<cAudioManager> m_AudioManager;

private:
  bool SourceLive() const;
  bool m_bStarted = false;
};
