/*
 * Stores the prop's pose in the slot the manager names and blends two slots on playback, joining
 * the manager's list in Start and leaving it when disabled.
 */
#include "presentation/replay/cReplayProp.h"

#include "core/Main.h"
#include "engine/Transform.h"

void cReplayProp::Start() {
  cReplayManager* replay = Main::ReplayManager.get();
  m_ReplayData.assign(static_cast<size_t>(replay ? replay->GetMaxReplayFrames() : 0), {});
  if (replay) replay->Register(this, false);
}

void cReplayProp::OnDisable() {
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Unregister(this);
}

void cReplayProp::OnDestroy() { OnDisable(); }

void cReplayProp::OnReplayRecordFrame(cReplayManager::sReplayData data) {
  // Slots outside the list sized in Start are ignored, which covers the empty list left when there
  // was no manager.
  if (data.nKey0 < 0 || data.nKey0 >= static_cast<int>(m_ReplayData.size())) return;
  cReplayTypeProp& key = m_ReplayData[static_cast<size_t>(data.nKey0)];
  // Rotation is taken in world space and position relative to the parent; playback writes each
  // back in the same space.
  key.m_Rotation = transform().rotation();
  key.m_Position = transform().localPosition();
}

void cReplayProp::OnReplayUpdate(cReplayManager::sReplayData data) {
  const int n = static_cast<int>(m_ReplayData.size());
  if (data.nKey0 < 0 || data.nKey0 >= n || data.nKey1 < 0 || data.nKey1 >= n) return;
  const cReplayTypeProp& a = m_ReplayData[static_cast<size_t>(data.nKey0)];
  const cReplayTypeProp& b = m_ReplayData[static_cast<size_t>(data.nKey1)];
  const float t = data.fInterpolationTime;
  transform().SetRotation(glm::slerp(a.m_Rotation, b.m_Rotation, t));
  transform().SetLocalPosition(a.m_Position + (b.m_Position - a.m_Position) * t);
}
