/*
 * Sorts what enters into runner or defender and passes the event on to it.
 */
#include "run/field/cDangerZone.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "presentation/audio/cAudioManager.h"
#include "run/defenders/cEnemyAI.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

void cDangerZone::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) {
    cPawn* runner = cPlayerManager::CurrentRunner();
    // Tested before the runner is told it left the field, so one that has already failed makes no
    // sound.
    if (!runner->IsCurrentlyInAnyFailState()) cAudioManager::Play(cAudioManager::eSound::REDZONE);
    runner->OnLeftPlayingField();
  } else if (IsAI(other)) {
    other.gameObject().GetComponent<cEnemyAI>()->BeginRecovery();
  }
}
