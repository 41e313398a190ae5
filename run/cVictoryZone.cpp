/*
 * Gives the camera this zone as its end zone at start and again when the runner enters, then
 * passes the entry on to the runner. Defenders are ignored.
 */
#include "run/cVictoryZone.h"

#include "core/Main.h"
#include "presentation/cAudioManager.h"
#include "presentation/cCameraManager.h"
#include "run/cPawn.h"
#include "run/cPlayerManager.h"

void cVictoryZone::Start() {
  if (cCameraManager* camera = Main::CameraManager.get()) camera->SetEndZone(&transform());
  cZoneTrigger::Start();
}

void cVictoryZone::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  cPawn* runner = Main::PlayerManager->m_CharacterPawn.get();
  // Only the sound needs RUNNING; OnEnterVictoryZone is called in every state.
  if (runner->GetState() == cPawn::eState::RUNNING)
    if (cAudioManager* audio = Main::AudioManager.get()) audio->TryPlaySound(cAudioManager::eSound::TOUCHDOWN);
  if (cCameraManager* camera = Main::CameraManager.get()) camera->SetEndZone(&transform());
  runner->OnEnterVictoryZone();
}
