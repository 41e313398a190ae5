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
  cPawn* runner = Main::PlayerManager->m_CharacterPawn.get();
  if (runner->GetState() == cPawn::eState::RUNNING)
    if (cAudioManager* audio = Main::AudioManager.get()) audio->TryPlaySound(cAudioManager::eSound::TOUCHDOWN);
  if (cCameraManager* camera = Main::CameraManager.get()) camera->SetEndZone(&transform());
  runner->OnEnterVictoryZone();
}
