/*
 * Gives the camera its end zone at start and again on a runner's entry, then passes the entry to
 * the runner and, if it was running, plays the touchdown collection.
 */
#include "run/field/cVictoryZone.h"

#include "core/Main.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/camera/cCameraManager.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

void cVictoryZone::Start() {
  if (cCameraManager* camera = Main::CameraManager.get()) camera->SetEndZone(&transform());
  cZoneTrigger::Start();
}

void cVictoryZone::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  cPawn* runner = cPlayerManager::CurrentRunner();
  // Read before OnEnterVictoryZone, so the sound and the collection follow the state at entry,
  // whatever that call changes.
  const bool touchdown = runner->GetState() == cPawn::eState::RUNNING;
  if (touchdown) cAudioManager::Play(cAudioManager::eSound::TOUCHDOWN);
  if (cCameraManager* camera = Main::CameraManager.get()) camera->SetEndZone(&transform());
  runner->OnEnterVictoryZone();
  // The touchdown plays the end zone's score display (once).
  if (touchdown && !m_bCollected) Collected(false);
}
