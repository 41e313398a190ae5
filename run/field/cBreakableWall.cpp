/*
 * Runs a wall from standing to gone: a strong enough hit moves it from Default to Delay, Update
 * counts the delay down, and FixedUpdate shrinks the boxes and then deactivates them. One timer
 * serves both the delay and the fade. A replay takes over from any state, poses the boxes from the
 * samples recorded per key, and leaves the wall in Done.
 */
#include "run/field/cBreakableWall.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/replay/cReplayManager.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

#include <algorithm>

namespace {
// -1 while the truck skill is locked; no record reads as locked too.
int PlayerTruckTier() {
  const auto* player = Main::SaveDataPlayer();
  return player ? player->GetTruckTier() : -1;
}
}  // namespace

void cBreakableWall::Start() {
  // The boxes are held still until a runner first enters the trigger.
  SetBoxesKinematic(true);
  SetBoxesToSleep();
  cReplayManager* replay = Main::ReplayManager.get();
  m_nKeys = replay ? replay->GetMaxReplayFrames() : 0;
  // Each box owns a run of m_nKeys samples: with 300 keys, box 2 at key 5 is entry 605. Without a
  // replay manager m_nKeys is 0, and the key checks below return before the empty table is
  // indexed.
  m_ReplayData.assign(m_Boxes.size() * static_cast<size_t>(m_nKeys), {});
  m_BoxTransforms.clear();
  // An empty box still takes a slot, which keeps the box index the same here, in m_Boxes and in
  // m_ReplayData.
  for (const auto& box : m_Boxes) m_BoxTransforms.emplace_back(box ? &box->gameObject() : nullptr);
  if (replay) replay->Register(this, false);
}

void cBreakableWall::OnDisable() {
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Unregister(this);
}

void cBreakableWall::SetBoxesKinematic(bool kinematic) {
  for (const auto& box : m_Boxes)
    if (engine::Rigidbody* body = box.get()) body->SetKinematic(kinematic);
}

void cBreakableWall::SetBoxesToSleep() {
  for (const auto& box : m_Boxes)
    if (engine::Rigidbody* body = box.get()) body->Sleep();
}

void cBreakableWall::SetBoxesCollidable(bool collidable) {
  for (const auto& box : m_Boxes)
    if (engine::Rigidbody* body = box.get()) body->SetDetectCollisions(collidable);
}

void cBreakableWall::OnTriggerEnter(engine::Collider& other) {
  // A wall that was hit but not broken is still in Default, so the runner can come back and try
  // again.
  if (m_State != eState::Default) return;
  cPawn* runner = cPlayerManager::RunnerOf(other);
  if (!runner) return;
  engine::Log::Info("Player entered breakable wall trigger.");
  const int tier = PlayerTruckTier();
  // The first entry frees the boxes to physics whether or not the wall goes on to break.
  if (!m_bPlayerTriggered) {
    m_bPlayerTriggered = true;
    SetBoxesKinematic(false);
    if (tier < m_iLevel) engine::Log::Info("Player too low level to break wall");
  }
  // The hit is reported before the checks for trucking and tier, so a runner that cannot break the
  // wall gets it too.
  runner->OnHitCollision(HapticTap::iOSFeedbackType::ImpactMedium);
  if (!runner->IsTrucking() && !runner->IsInSurgeMode()) return;
  // A locked truck skill (-1) breaks nothing, not even a level-0 wall.
  if (tier < m_iLevel) return;
  if (m_bSurgeModeWall) runner->StartSurgeMode();
  if (cAudioManager* audio = Main::AudioManager.get()) audio->GetBreakableWallSound();
  runner->OnTruckingCollision(true, true, true);
  for (const auto& box : m_Boxes)
    if (engine::Rigidbody* body = box.get()) body->gameObject().SetLayer(0);
  m_State = eState::Delay;
  m_fFadeOutTimer = m_fFadeOutDelay;
}

void cBreakableWall::Update() {
  if (m_State != eState::Delay) return;
  m_fFadeOutTimer -= engine::Time::deltaTime();
  if (m_fFadeOutTimer <= 0.0f) {
    // The timer is reloaded for the fade. With the default 3 and 1 seconds, the boxes start to
    // shrink after about 3 seconds and are gone after about 4.
    m_fFadeOutTimer = m_fFadeOutDuration;
    m_State = eState::Fading;
  }
}

void cBreakableWall::FixedUpdate() {
  if (m_State != eState::Fading) return;
  m_fFadeOutTimer = std::max(0.0f, m_fFadeOutTimer - engine::Time::fixedDeltaTime());
  if (m_fFadeOutTimer > 0.0f) {
    // The scale is the share of the fade still left: 0.25 of 1 second gives quarter size. A
    // duration of 0 never gets here, as the timer is already 0 and the boxes are deactivated at
    // once.
    const float scale = m_fFadeOutDuration > 0.0f ? m_fFadeOutTimer / m_fFadeOutDuration : 0.0f;
    for (const auto& box : m_BoxTransforms)
      if (engine::GameObject* object = box.get()) object->transform().SetLocalScale(glm::vec3(scale));
    return;
  }
  for (const auto& box : m_BoxTransforms)
    if (engine::GameObject* object = box.get()) object->SetActive(false);
  m_State = eState::Done;
}

void cBreakableWall::OnReplayStart() {
  // The replay writes the poses itself, so the boxes must not be moved by physics or collide
  // meanwhile.
  SetBoxesKinematic(true);
  SetBoxesToSleep();
  SetBoxesCollidable(false);
  // This state also halts the countdown and the fade, which would otherwise compete with the
  // recorded scales.
  m_State = eState::Replay;
}

void cBreakableWall::OnReplayStop() {
  SetBoxesCollidable(true);
  // Whatever state the replay interrupted, the wall ends in Done and can no longer be broken.
  m_State = eState::Done;
}

void cBreakableWall::OnReplayRecordFrame(cReplayManager::sReplayData data) {
  if (data.nKey0 < 0 || data.nKey0 >= m_nKeys) return;
  for (size_t i = 0; i < m_BoxTransforms.size(); ++i) {
    engine::GameObject* box = m_BoxTransforms[i].get();
    if (!box) continue;
    m_ReplayData[i * static_cast<size_t>(m_nKeys) + static_cast<size_t>(data.nKey0)] = {
        box->activeSelf(), box->transform().localPosition(), box->transform().rotation(),
        box->transform().localScale().x};
  }
}

void cBreakableWall::OnReplayUpdate(cReplayManager::sReplayData data) {
  if (data.nKey0 < 0 || data.nKey0 >= m_nKeys || data.nKey1 < 0 || data.nKey1 >= m_nKeys) return;
  const float t = data.fInterpolationTime;
  for (size_t i = 0; i < m_BoxTransforms.size(); ++i) {
    engine::GameObject* box = m_BoxTransforms[i].get();
    if (!box) continue;
    const auto& a = m_ReplayData[i * static_cast<size_t>(m_nKeys) + static_cast<size_t>(data.nKey0)];
    const auto& b = m_ReplayData[i * static_cast<size_t>(m_nKeys) + static_cast<size_t>(data.nKey1)];
    // Being active cannot be blended, so the first key's value holds until t reaches 1. The scale
    // does blend: 1.0 and 0.5 at t 0.5 give 0.75.
    const bool active = t < 1.0f ? a.bActive : b.bActive;
    if (box->activeSelf() != active) box->SetActive(active);
    box->transform().SetRotation(glm::slerp(a.qRotation, b.qRotation, t));
    box->transform().SetLocalPosition(a.vLocalPosition + (b.vLocalPosition - a.vLocalPosition) * t);
    box->transform().SetLocalScale(glm::vec3(a.fScale + t * (b.fScale - a.fScale)));
  }
}
