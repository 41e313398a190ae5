/*
 * Takes one pause from the audio manager when enabled and, through m_bHolding, gives back only a
 * pause it really took.
 */
#include "presentation/audio/cIngameSoundsPause.h"

#include "core/Main.h"
#include "presentation/audio/cAudioManager.h"

void cIngameSoundsPause::OnEnable() {
  cAudioManager* audio = Main::AudioManager.get();
  if (!audio) return;
  audio->PauseIngameSounds(true);
  m_bHolding = true;
}

void cIngameSoundsPause::OnDisable() {
  if (!m_bHolding) return;
  m_bHolding = false;
  if (cAudioManager* audio = Main::AudioManager.get()) audio->PauseIngameSounds(false);
}
