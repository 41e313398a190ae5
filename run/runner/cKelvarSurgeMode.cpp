/*
 * Starts the glow dark, sizes its record to the replay's frame limit, then each frame fades it by
 * the player's Surge flag; recording and playback go to the inherited glow code while a player is
 * set.
 */
#include "run/runner/cKelvarSurgeMode.h"

#include "core/Main.h"
#include "run/runner/cPawn.h"

void cKelvarSurgeMode::Start() {
  CreateFadeTimers();
  SetGlow(0.0f);
  cReplayManager* replay = Main::ReplayManager.get();
  // Without a replay manager the record gets zero frames.
  CreateGlowRecord(replay ? replay->GetMaxReplayFrames() : 0);
  if (replay) replay->Register(this, false);
}

void cKelvarSurgeMode::OnDisable() {
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Unregister(this);
}

void cKelvarSurgeMode::Update() {
  if (const cPawn* player = m_Player.get()) StepGlowFade(player->IsInSurgeMode());
}

void cKelvarSurgeMode::OnReplayRecordFrame(cReplayManager::sReplayData data) {
  if (m_Player) RecordGlow(data);
}

void cKelvarSurgeMode::OnReplayUpdate(cReplayManager::sReplayData data) {
  if (m_Player) PlayGlow(data);
}
