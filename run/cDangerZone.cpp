/*
 * Reports a runner who enters the area through OnLeftPlayingField, and starts a defender's
 * recovery.
 */
#include "run/cDangerZone.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "presentation/cAudioManager.h"
#include "run/cEnemyAI.h"
#include "run/cPawn.h"
#include "run/cPlayerManager.h"

void cDangerZone::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) {
    cPawn* runner = Main::PlayerManager->m_CharacterPawn.get();
    // Asked before OnLeftPlayingField, so the sound depends on the runner's state on entry; the
    // call itself is made either way.
    if (!runner->IsCurrentlyInAnyFailState())
      if (cAudioManager* audio = Main::AudioManager.get()) audio->TryPlaySound(cAudioManager::eSound::REDZONE);
    runner->OnLeftPlayingField();
  } else if (IsAI(other)) {
    other.gameObject().GetComponent<cEnemyAI>()->BeginRecovery();
  }
}
