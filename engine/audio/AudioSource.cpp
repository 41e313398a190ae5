#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioModule.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource() : m_Mixer(AudioModule::Ensure().sharedMixer()), m_nVoice(m_Mixer->AddVoice()) {}

AudioSource::~AudioSource() { m_Mixer->RemoveVoice(m_nVoice); }

void AudioSource::Apply() { m_Mixer->SetSettings(m_nVoice, m_Settings); }

void AudioSource::SetVolume(float volume) {
  m_Settings.volume = std::clamp(volume, 0.0f, 1.0f);
  Apply();
}
void AudioSource::SetPitch(float pitch) {
  m_Settings.pitch = std::max(0.0f, pitch);
  Apply();
}
void AudioSource::SetLoop(bool loop) {
  m_Settings.loop = loop;
  Apply();
}
void AudioSource::SetIgnoreListenerVolume(bool ignore) {
  m_Settings.ignoreListenerVolume = ignore;
  Apply();
}
void AudioSource::SetIgnoreListenerPause(bool ignore) {
  m_Settings.ignoreListenerPause = ignore;
  Apply();
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float delaySeconds) {
  if (!m_Clip || !m_Clip->isLoaded()) {
    m_Mixer->Stop(m_nVoice);
    return;
  }
  // A clip the decoder's threads still have starts when they are done, never holding
  // up the frame.
  if (!m_Clip->isDecoded()) m_Mixer->PlayWhenDecoded(m_nVoice, m_Clip->decoding(), delaySeconds);
  // Headless and unheard, a clip not yet decoded never needs to be: its length will do.
  else if (m_Clip->awaitsDecode() && !m_Mixer->heard())
    m_Mixer->PlayUnheard(m_nVoice, m_Clip->samples(), m_Clip->frequency(), delaySeconds);
  else m_Mixer->Play(m_nVoice, m_Clip->data(), m_Clip->frequency(), delaySeconds);
}

void AudioSource::Stop() { m_Mixer->Stop(m_nVoice); }
void AudioSource::Pause() { m_Mixer->SetPaused(m_nVoice, true); }
void AudioSource::UnPause() { m_Mixer->SetPaused(m_nVoice, false); }
bool AudioSource::isPlaying() const { return m_Mixer->IsPlaying(m_nVoice); }
float AudioSource::time() const { return static_cast<float>(m_Mixer->Time(m_nVoice)); }
void AudioSource::SetTime(float seconds) { m_Mixer->SetTime(m_nVoice, seconds); }

void AudioSource::OnEnable() {
  if (playOnAwake && !m_bPlayedOnAwake) {
    m_bPlayedOnAwake = true;
    Play();
  }
}

// A disabled source falls silent, as on the phone.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
