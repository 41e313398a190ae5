/*
 * Records the ball's pose into the slot the replay manager names and rebuilds it on playback.
 * Start sizes the records and joins the manager's list; disabling leaves it. A held key takes its
 * pose from the live bone rather than from the record, so the ball depends on the characters being
 * posed before it.
 */
#include "presentation/replay/cReplayBall.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

namespace {
// Half a turn about x: how the ball sits against the hand's bone.
const glm::quat kHalfTurnX(0.0f, 1.0f, 0.0f, 0.0f);
}  // namespace

void cReplayBall::Awake() { m_Transform = &transform(); }

void cReplayBall::Start() {
  cReplayManager* replay = Main::ReplayManager.get();
  // One record per key slot, 101 with the default settings. Without a manager the list stays empty
  // and the range checks below turn every hook into a no-op.
  m_ReplayData.assign(static_cast<size_t>(replay ? replay->GetMaxReplayFrames() : 0), {});
  if (replay) replay->Register(this, false);
}

void cReplayBall::OnDisable() {
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Unregister(this);
}

// Unregistering twice is harmless, since removing an absent object does nothing.
void cReplayBall::OnDestroy() { OnDisable(); }

void cReplayBall::OnReplayRecordFrame(cReplayManager::sReplayData data) {
  if (data.nKey0 < 0 || data.nKey0 >= static_cast<int>(m_ReplayData.size())) return;
  cReplayTypeBall& key = m_ReplayData[static_cast<size_t>(data.nKey0)];
  key.m_Rotation = m_Transform->rotation();
  key.m_Position = m_Transform->position();
  key.m_Connected = m_Transform->parent() != nullptr;
  // A loose key leaves m_BallBone alone, so earlier held keys can still find their bone.
  if (!key.m_Connected) return;
  const cPawn* runner = cPlayerManager::CurrentRunner();
  if (runner && runner->m_BallBone)
    m_BallBone = runner->m_BallBone;
  else
    m_BallBone = &m_Transform->parent()->gameObject();
}

void cReplayBall::OnReplayUpdate(cReplayManager::sReplayData data) {
  const int n = static_cast<int>(m_ReplayData.size());
  if (data.nKey0 < 0 || data.nKey0 >= n || data.nKey1 < 0 || data.nKey1 >= n) return;
  const cReplayTypeBall& a = m_ReplayData[static_cast<size_t>(data.nKey0)];
  const cReplayTypeBall& b = m_ReplayData[static_cast<size_t>(data.nKey1)];
  // Without a parent, local and world position are the same, so the world position can be written
  // through SetLocalPosition below.
  if (m_Transform->parent()) m_Transform->SetParent(nullptr, true);
  // The characters stand earlier in the list, so the bone is already posed for this frame.
  glm::vec3 position = a.m_Position;
  glm::quat rotation = a.m_Rotation;
  if (engine::GameObject* bone = m_BallBone.get(); a.m_Connected && bone) {
    position = bone->transform().position();
    rotation = bone->transform().rotation() * kHalfTurnX;
  }
  // Blends only towards a loose key; if the next key is held, the ball keeps the pose chosen
  // above. With the bone at x = 2, the next key at x = 6 and a time of 0.25, x becomes 3.
  if (!b.m_Connected) {
    rotation = glm::slerp(rotation, b.m_Rotation, data.fInterpolationTime);
    position = position + (b.m_Position - position) * data.fInterpolationTime;
  }
  m_Transform->SetLocalPosition(position);
  m_Transform->SetRotation(rotation);
}
