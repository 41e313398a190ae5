// cPawn: Surge mode, started by a Surge wall or the Surge button; it lasts the trait's time
// plus the pawn data's, and the runner sprints throughout.
#include "run/runner/cPawn.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "presentation/audio/cAudioManager.h"
#include "run/flow/cRunData.h"
#include "ui/hud/cGameplayScreen.h"

// Sprinting is switched on here as well as in UpdateSurgeMode, so the runner does not wait for the
// next update to speed up.
void cPawn::StartSurgeMode() {
  if (m_bSurgeModeActive) engine::Log::Error("Surgemode is already active");
  cAudioManager::Play(cAudioManager::eSound::SURGEMODE);
  cAudioManager::Play(cAudioManager::eSound::SURGEMODE_PARTICLES);
  if (cRunData* run = cGameManager::CurrentRunData()) run->AddActivatedSurgemode();
  m_bSurgeModeActive = true;
  m_bHasSurgeModeCharge = false;
  // Set at each start, so the current trait tier counts: a trait time of 2 s and a pawn data time
  // of 3 s give 5 s.
  m_fSurgeModeTimer.SetDuration(m_SurgeModeTrait.m_fDuration + m_PlayerPawnData->m_fSurgeModeDuration);
  if (cGameplayScreen* hud = Main::m_GameplayScreen.get()) hud->ShowSurgeModeBar();
  if (cAudioManager* audio = Main::AudioManager.get()) audio->GetCharacterSurgemodeSound();
  if (engine::Animator* animator = m_Animator.get()) animator->SetBool(ANIM_SURGE_MODE_BOOL, true);
  m_bSprinting = true;
}

// While the timer runs, sprinting is forced on again at every update, so switching it off
// elsewhere does not last. The update that ends the timer also ends the sprint, even if it was on
// before Surge began.
void cPawn::UpdateSurgeMode(float dt) {
  if (!m_bSurgeModeActive) return;
  if (m_fSurgeModeTimer.Update(dt)) {
    if (engine::Animator* animator = m_Animator.get()) animator->SetBool(ANIM_SURGE_MODE_BOOL, false);
    m_bSurgeModeActive = false;
    if (cGameplayScreen* hud = Main::m_GameplayScreen.get()) hud->HideSurgeModeBar();
    m_bSprinting = false;
  } else {
    m_bSprinting = true;
  }
}
