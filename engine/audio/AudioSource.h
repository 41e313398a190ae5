#pragma once
// Plays one clip at a time through the mixer: at once or after a delay, looped or
// not, at a volume and a pitch (a pitch of 2 plays twice as fast, an octave up).
// Reverb zones are not simulated; the bypass flag is kept for those who set it.
#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <memory>

namespace engine {

class AudioSource : public Component {
public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
  // A new clip takes effect on the next Play.
  void SetClip(std::shared_ptr<AudioClip> clip) { m_Clip = std::move(clip); }

  float volume() const { return m_Settings.volume; }
  void SetVolume(float volume);
  float pitch() const { return m_Settings.pitch; }
  void SetPitch(float pitch);
  bool loop() const { return m_Settings.loop; }
  void SetLoop(bool loop);
  bool ignoreListenerVolume() const { return m_Settings.ignoreListenerVolume; }
  void SetIgnoreListenerVolume(bool ignore);
  bool ignoreListenerPause() const { return m_Settings.ignoreListenerPause; }
  void SetIgnoreListenerPause(bool ignore);
  bool bypassReverbZones = false;
  // Plays when the source is first enabled.
  bool playOnAwake = false;

  void Play();
  void PlayDelayed(float delaySeconds);
  void Stop();
  void Pause();
  void UnPause();
  // Started (a delayed start counts) and neither paused nor finished.
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;

private:
  void Apply();

  std::shared_ptr<AudioMixer> m_Mixer;
  int m_nVoice = -1;
  std::shared_ptr<AudioClip> m_Clip;
  AudioMixer::Settings m_Settings;
  bool m_bPlayedOnAwake = false;
};

}  // namespace engine
