/*
 * Sorts colliders into runners and defenders, and runs a zone's collection both live and in the
 * replay. Collected sets the flag and keeps the clip's state name, the next recorded frame stamps
 * the time, and the replay callbacks use all three. An uncollected zone ignores the replay.
 */
#include "run/field/cZoneTrigger.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "presentation/replay/cReplayManager.h"
#include "run/field/cEndZone.h"
#include "run/defenders/cEnemyAI.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"
#include "run/field/cZoneReplay.h"

bool cZoneTrigger::IsPlayer(const engine::Collider& collider) const {
  return cPlayerManager::RunnerOf(collider) != nullptr;
}

bool cZoneTrigger::IsAI(const engine::Collider& collider) const {
  return collider.gameObject().GetComponent<cEnemyAI>() != nullptr;
}

void cZoneTrigger::Start() {
  if (!m_CollectionAnim) m_CollectionAnim = GetComponentInChildren<engine::Animation>();
  m_CollectionAnimState.clear();
  // Must be negative, since Record only stamps a time below zero.
  m_CollectedTime = -1.0f;
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Register(this, false);
}

void cZoneTrigger::OnDisable() {
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Unregister(this);
}

void cZoneTrigger::Collected(bool bNoEffect) {
  // An end zone on the same object is collected too; bNoEffect goes only there, and this zone's
  // own clip plays either way.
  if (cEndZone* endZone = GetComponent<cEndZone>()) endZone->Collected(bNoEffect);
  m_bCollected = true;
  m_CollectionAnimState = cZoneReplay::PlayCollection(m_CollectionAnim.get());
}

void cZoneTrigger::OnReplayRecordFrame(cReplayManager::sReplayData data) {
  cZoneReplay::Record(m_bCollected, m_CollectedTime, data);
}

void cZoneTrigger::OnReplayStart() {
  if (m_bCollected) cZoneReplay::ShowUncollected(m_CollectionAnim.get(), m_CollectionAnimState);
}

void cZoneTrigger::OnReplayUpdate(cReplayManager::sReplayData data) {
  if (m_bCollected) cZoneReplay::Update(m_CollectionAnim.get(), m_CollectionAnimState, m_CollectedTime, data);
}
