/*
 * Ties one scene source to the audio manager's sound switch. Start registers the component, finds
 * the source and applies the current switch; later enables apply it again, and OnDestroy
 * unregisters it.
 */
#include "presentation/audio/cIngameSound.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "presentation/audio/cAudioManager.h"

void cIngameSound::Start() {
  m_AudioManager = Main::AudioManager.get();
  if (cAudioManager* audio = m_AudioManager.get()) audio->RegisterInGameSound(this);
  m_AudioSource = gameObject().GetComponent<engine::AudioSource>();
  m_bStarted = true;
  ToggleSound();
}

// Skips an enable that comes before Start, when the source has not been looked up yet.
void cIngameSound::OnEnable() {
  if (m_bStarted) ToggleSound();
}

void cIngameSound::OnDestroy() {
  if (cAudioManager* audio = m_AudioManager.get()) audio->UnregisterInGameSound(this);
}

bool cIngameSound::SourceLive() const {
  const engine::AudioSource* source = m_AudioSource.get();
  return source && source->isActiveAndEnabled();
}

// Leaves a playing loop running instead of restarting it. Without a manager, sound counts as
// enabled.
void cIngameSound::ToggleSound() {
  if (!SourceLive()) return;
  const cAudioManager* audio = m_AudioManager.get();
  if (audio && !audio->IsAudioEnabled())
    m_AudioSource->Stop();
  else if (!m_AudioSource->isPlaying() && m_bAutoPlay)
    m_AudioSource->Play();
}

// With m_bAutoPlay off a source can be stopped here but is not started.
void cIngameSound::SetSoundEnabled(bool enabled) {
  if (!SourceLive()) return;
  if (!enabled)
    m_AudioSource->Stop();
  else if (m_bAutoPlay)
    m_AudioSource->Play();
}

void cIngameSound::SetSoundPaused(bool paused) {
  engine::AudioSource* source = m_AudioSource.get();
  if (!source) return;
  if (paused)
    source->Pause();
  else
    source->UnPause();
}

void cIngameSound::UpdateAudioClip(std::shared_ptr<engine::AudioClip> clip) {
  if (engine::AudioSource* source = m_AudioSource.get()) source->SetClip(std::move(clip));
}
