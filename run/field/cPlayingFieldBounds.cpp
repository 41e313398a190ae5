#include "run/field/cPlayingFieldBounds.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "run/defenders/cEnemyAI.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerController.h"
#include "run/runner/cPlayerManager.h"

void cPlayingFieldBounds::OnTriggerExit(engine::Collider& other) {
  if (IsPlayer(other)) {
    cPlayerController* controller = Main::PlayerManager->m_PlayerController.get();
    cPawn* runner = controller ? controller->m_PossessedPawn.get() : nullptr;
    if (!runner) return;
    // A runner in the air keeps its state; the mark is acted on when it lands.
    runner->m_bOutOfBounds = true;
    if (runner->GetState() == cPawn::eState::RUNNING) runner->SetState(cPawn::eState::OUT_OF_BOUNDS);
  } else if (IsAI(other)) {
    other.gameObject().GetComponent<cEnemyAI>()->BeginRecovery();
  }
}
