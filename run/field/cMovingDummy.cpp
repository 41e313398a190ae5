/*
 * Slides a rigidbody back and forth along its own X axis, with the place worked out from the clock
 * rather than from the last step. Recording stores the body's position per replay key, and during
 * a replay Update stands aside while the body moves between the stored positions.
 */
#include "run/field/cMovingDummy.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "presentation/replay/cReplayManager.h"

#include <cmath>

void cMovingDummy::Start() {
  engine::GameObject* root = dummyt ? dummyt.get() : &gameObject();
  m_rbDummy = root->GetComponentInChildren<engine::Rigidbody>();
  cReplayManager* replay = Main::ReplayManager.get();
  // Without a replay manager this stays empty, and the key checks below then reject every key.
  m_ReplayData.assign(replay ? static_cast<size_t>(replay->GetMaxReplayFrames()) : 0, {});
  if (replay) replay->Register(this, false);
}

void cMovingDummy::OnDisable() {
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Unregister(this);
}

void cMovingDummy::Update() {
  engine::Rigidbody* body = m_rbDummy.get();
  if (m_ReplayActive || !body) return;
  // Ping-pong: up from 0 to the range's length and back down, repeating.
  const float length = m_Distance.y - m_Distance.x;
  // The offset is added before the speed is applied: 0.5 seconds at speed 5 puts the dummy 2.5
  // units further along the cycle.
  const float t = (engine::Time::time() + m_fMovementOffset) * m_fMovementSpeed;
  // For a length of 5, t 3 gives 5 - |3 - 5| = 3 on the way up, and t 7 gives 3 again on the way
  // back. An empty or reversed range gives 0, which holds the dummy at m_Distance.x.
  const float p = length > 0.0f ? length - std::fabs(engine::Mathf::Repeat(t, 2.0f * length) - length) : 0.0f;
  const float localZ = dummyt ? dummyt->transform().localPosition().z : 0.0f;
  const glm::vec3 target(p + m_Distance.x, 0.0f, localZ);
  const engine::Transform& moving = body->transform();
  // Scaled first and then rotated, so the range is in the body's own units and direction.
  m_newPos = moving.rotation() * (moving.lossyScale() * target);
  body->MovePosition(transform().position() + m_newPos);
}

void cMovingDummy::OnReplayStart() {
  // Collisions are off while the recorded path is played back.
  if (engine::Rigidbody* body = m_rbDummy.get()) body->SetDetectCollisions(false);
  m_ReplayActive = true;
}

void cMovingDummy::OnReplayStop() {
  if (engine::Rigidbody* body = m_rbDummy.get()) body->SetDetectCollisions(true);
  m_ReplayActive = false;
}

void cMovingDummy::OnReplayRecordFrame(cReplayManager::sReplayData data) {
  const engine::Rigidbody* body = m_rbDummy.get();
  if (!body || data.nKey0 < 0 || data.nKey0 >= static_cast<int>(m_ReplayData.size())) return;
  m_ReplayData[static_cast<size_t>(data.nKey0)].vPosition = body->position();
}

void cMovingDummy::OnReplayUpdate(cReplayManager::sReplayData data) {
  engine::Rigidbody* body = m_rbDummy.get();
  const int n = static_cast<int>(m_ReplayData.size());
  if (!body || data.nKey0 < 0 || data.nKey0 >= n || data.nKey1 < 0 || data.nKey1 >= n) return;
  const glm::vec3 a = m_ReplayData[static_cast<size_t>(data.nKey0)].vPosition;
  const glm::vec3 b = m_ReplayData[static_cast<size_t>(data.nKey1)].vPosition;
  body->MovePosition(a + (b - a) * data.fInterpolationTime);
}
