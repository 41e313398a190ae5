/*
 * Plays the score clip on collection and shows it again in the replay, leaving the clip work to
 * cZoneReplay. Collected sets the flag and the state name, recording passes the flag and the
 * collected time to Record, and the replay calls then use them. Without a collection the replay
 * leaves the clip alone.
 */
#include "run/field/cEndZoneScore.h"

#include "core/Main.h"
#include "engine/animation/Animation.h"
#include "presentation/replay/cReplayManager.h"
#include "run/field/cZoneReplay.h"

void cEndZoneScore::Start() {
  if (!m_CollectionAnim) m_CollectionAnim = GetComponent<engine::Animation>();
  m_CollectionAnimState.clear();
  m_CollectedTime = -1.0f;
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Register(this, false);
}

void cEndZoneScore::OnDisable() {
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Unregister(this);
}

void cEndZoneScore::Collected(bool /*bNoEffect*/) {
  m_bCollected = true;
  // The returned name is kept because the replay needs it to rewind and pose the clip.
  m_CollectionAnimState = cZoneReplay::PlayCollection(m_CollectionAnim.get());
}

void cEndZoneScore::OnReplayRecordFrame(cReplayManager::sReplayData data) {
  cZoneReplay::Record(m_bCollected, m_CollectedTime, data);
}

void cEndZoneScore::OnReplayStart() {
  if (m_bCollected) cZoneReplay::RewindAndPlay(m_CollectionAnim.get(), m_CollectionAnimState);
}

void cEndZoneScore::OnReplayUpdate(cReplayManager::sReplayData data) {
  if (m_bCollected) cZoneReplay::Pose(m_CollectionAnim.get(), m_CollectionAnimState, m_CollectedTime, data);
}
