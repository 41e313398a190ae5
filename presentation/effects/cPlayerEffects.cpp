/*
 * Polls the runner's Surge flag each frame and acts only when it disagrees with the remembered
 * state, so the trigger and the sphere switch happen once per change. The burst is separate: it
 * arrives as a named message and plays its particles without touching the state. The animator, the
 * sphere and the particles are each optional.
 */
#include "presentation/effects/cPlayerEffects.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerController.h"
#include "run/runner/cPlayerManager.h"

namespace {
// A missing link anywhere between the manager and the possessed pawn counts as not surging, so
// losing the pawn in Surge mode ends the effect.
bool RunnerInSurgeMode() {
  cPlayerManager* players = Main::PlayerManager.get();
  cPlayerController* controller = players ? players->m_PlayerController.get() : nullptr;
  const cPawn* runner = controller ? controller->m_PossessedPawn.get() : nullptr;
  return runner && runner->m_bSurgeModeActive;
}
}  // namespace

void cPlayerEffects::Start() { m_EffectsAnimator = GetComponent<engine::Animator>(); }

void cPlayerEffects::Update() {
  const bool surge = RunnerInSurgeMode();
  switch (m_State) {
    case SurgeModeState::Off:
      if (!surge) return;
      if (m_EffectsAnimator) m_EffectsAnimator->SetTrigger("SurgeMode_Start");
      if (m_sphereEffect) m_sphereEffect->SetActive(true);
      m_State = SurgeModeState::On;
      break;
    case SurgeModeState::On:
      if (surge) return;
      if (m_EffectsAnimator) m_EffectsAnimator->SetTrigger("SurgeMode_End");
      if (m_sphereEffect) m_sphereEffect->SetActive(false);
      m_State = SurgeModeState::Off;
      break;
    case SurgeModeState::FadeOff: break;
  }
}

void cPlayerEffects::TriggerBurst() {
  if (m_BurstParticles) m_BurstParticles->Play();
}

// Returns true only for the one message it handles; the argument is ignored.
bool cPlayerEffects::OnMessage(const std::string& method, const std::string&) {
  if (method != "TriggerBurst") return false;
  TriggerBurst();
  return true;
}
