/*
 * Shows a pickup according to the game state, extends the runner's Surge timer on contact, and
 * records its visibility for replays. Update sets the visibility, which also decides whether a
 * contact counts. Collecting deactivates the object instead of destroying it, so it stays
 * registered and a replay can switch it back on.
 */
#include "run/field/cSurgeModePickup.h"

#include "core/Main.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "run/flow/cGameModeManager.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

void cSurgeModePickup::Start() {
  if (m_bRegistered) return;
  cReplayManager* replay = Main::ReplayManager.get();
  // Without a replay manager the buffer is empty, and the range checks in both replay methods then
  // reject every frame.
  m_ReplayData.assign(static_cast<size_t>(replay ? replay->GetMaxReplayFrames() : 0), {});
  if (replay) replay->Register(this, false);
  m_bRegistered = true;
}

void cSurgeModePickup::OnDestroy() {
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Unregister(this);
}

void cSurgeModePickup::Update() {
  const cGameModeManager* run = Main::GameModeManager.get();
  if (!run) return;
  // In states other than the two handled here, the last visibility stays in force.
  if (run->GetGameState() == cGameModeManager::InGameState::Gameplay) {
    const cPawn* runner = cPlayerManager::CurrentRunner();
    SetMeshRenderersState(runner && runner->IsInSurgeMode());
  } else if (run->GetGameState() == cGameModeManager::InGameState::FTUE) {
    SetMeshRenderersState(true);
  }
}

void cSurgeModePickup::OnTriggerEnter(engine::Collider& other) {
  const cGameModeManager* run = Main::GameModeManager.get();
  if (!run || !run->CanCollectScoreZone() || !IsPlayer(other) || !m_bMeshEnabled) return;
  // Contacts during a replay are ignored, or the timer would be extended again.
  if (const cReplayManager* replay = Main::ReplayManager.get(); replay && replay->IsReplaying()) return;
  if (cPawn* runner = cPlayerManager::CurrentRunner()) runner->m_fSurgeModeTimer.AddDuration(m_fTimeExtension);
  gameObject().SetActive(false);
}

void cSurgeModePickup::SetMeshRenderersState(bool enabled) {
  for (const auto& renderer : m_MeshRenderers)
    if (engine::MeshRenderer* r = renderer.get()) r->SetEnabled(enabled);
  m_bMeshEnabled = enabled;
}

bool cSurgeModePickup::IsPlayer(const engine::Collider& collider) const {
  return cPlayerManager::RunnerOf(collider) != nullptr;
}

void cSurgeModePickup::OnReplayRecordFrame(cReplayManager::sReplayData data) {
  if (data.nKey0 < 0 || static_cast<size_t>(data.nKey0) >= m_ReplayData.size()) return;
  m_ReplayData[static_cast<size_t>(data.nKey0)] = {m_bMeshEnabled, gameObject().activeSelf()};
}

void cSurgeModePickup::OnReplayUpdate(cReplayManager::sReplayData data) {
  if (data.nKey0 < 0 || static_cast<size_t>(data.nKey0) >= m_ReplayData.size()) return;
  const cReplayTypeSurgeModePickup& key = m_ReplayData[static_cast<size_t>(data.nKey0)];
  // These flags cannot be blended, so only nKey0 is used; a frame recorded as active brings back a
  // pickup that was collected.
  gameObject().SetActive(key.bActive);
  SetMeshRenderersState(key.bMeshEnabled);
}
