/*
 * Turns the fill event of a results star into its sound, chosen by m_eStarID. The third star
 * requests a second sound as well, and without an audio manager nothing plays.
 */
#include "presentation/audio/cStarAudioListener.h"

#include "core/Main.h"
#include "presentation/audio/cAudioManager.h"

void cStarAudioListener::OnStarFill() {
  cAudioManager* audio = Main::AudioManager.get();
  if (!audio) return;
  using S = cAudioManager::eSound;
  switch (m_eStarID) {
    case eStarID::One: audio->TryPlaySound(S::UI_STAR_1); break;
    case eStarID::Two: audio->TryPlaySound(S::UI_STAR_2); break;
    case eStarID::Three:
      audio->TryPlaySound(S::UI_STAR_3);
      audio->TryPlaySound(S::THREE_STARS, 1.0f);
      break;
  }
}

bool cStarAudioListener::OnMessage(const std::string& method, const std::string&) {
  if (method != "OnStarFill") return false;
  OnStarFill();
  return true;
}
