/*
 * Makes a chasing defender jump what stands in its way. Each Update casts a ray ahead of the
 * defender and hands a hit to OnObstacleDetected, which checks the tag and requests JUMPING. That
 * state ends the casting until the defender is CHASING again.
 */
#include "run/defenders/cAIJumping.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "run/defenders/cEnemyAI.h"

void cAIJumping::Awake() {
  m_AI = GetComponent<cEnemyAI>();
  m_CapsuleCollider = GetComponent<engine::CapsuleCollider>();
  if (!m_AIJumpingData) m_AIJumpingData = cAIJumpingData::Load();
  // A jumping component already set on the defender is kept.
  if (cEnemyAI* ai = m_AI.get(); ai && !ai->m_JumpingComponent) ai->m_JumpingComponent = this;
}

void cAIJumping::Update() {
  cEnemyAI* ai = m_AI.get();
  const cAIJumpingData* data = m_AIJumpingData.get();
  if (!ai || !data || ai->GetState() != cEnemyAI::eState::CHASING) return;
  const engine::CapsuleCollider* capsule = m_CapsuleCollider.get();
  const glm::vec3 forward = transform().forward();
  // Starts at the capsule's front, so the check distance counts from the body's edge: radius 0.5
  // and distance 3 reach 3.5 from the centre.
  const glm::vec3 origin = transform().position() + glm::vec3(0.0f, data->m_fDistanceCheckHeightOffset, 0.0f) +
                           forward * (capsule ? capsule->radius() : 0.0f);
  engine::RaycastHit hit;
  // Collide makes the ray report trigger colliders as well as solid ones.
  if (engine::Physics::Raycast(origin, forward, hit, data->m_fDistanceCheck, m_JumpOverLayer,
                               engine::QueryTriggerInteraction::Collide) &&
      hit.collider)
    OnObstacleDetected(*hit.collider);
}

bool cAIJumping::OnObstacleDetected(engine::Collider& collider) {
  if (collider.gameObject().tag() != m_JumpableTag) return false;
  cEnemyAI* ai = m_AI.get();
  if (!ai) return false;
  engine::Log::Info("AI '{0}' is jumping over '{1}'.", ai->gameObject().name(), collider.gameObject().name());
  ai->SetState(cEnemyAI::eState::JUMPING);
  return true;
}
