/*
 * Registers a collider with the current physics world on enable and takes it out on disable or
 * destruction. A changed trigger flag, centre or shape parameter goes through Refresh, which
 * registers the collider anew, while a change of scale can be handled by Rescale on the existing
 * shape.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include "engine/physics/BulletConvert.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
  if (m_World) m_World->Unregister(*this);
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current(); world && !m_World) world->Register(*this);
}

void Collider::OnDisable() {
  if (m_World) m_World->Unregister(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (m_bTrigger == trigger) return;
  m_bTrigger = trigger;
  Refresh();
}

void Collider::SetCenter(const glm::vec3& center) {
  m_Center = center;
  Refresh();
}

void Collider::Refresh() {
  if (!m_World) return;
  PhysicsWorld* world = m_World;
  world->Unregister(*this);
  world->Register(*this);
}

void Collider::Rescale(btCollisionShape& shape, const glm::vec3& built, const glm::vec3& scale) const {
  glm::vec3 factor(1.0f);
  for (int i = 0; i < 3; ++i) {
    // A shape shrunk to nothing would turn inside out: keep a sliver.
    const float b = std::abs(built[i]);
    // The shape already contains the built scale, so only the ratio is applied: built at 2 and now
    // 3 gives 1.5. An axis built at almost zero keeps factor 1 to avoid the division.
    factor[i] = b > 1.0e-6f ? std::max(std::abs(scale[i]) / b, 1.0e-3f) : 1.0f;
  }
  shape.setLocalScaling(bullet::ToBt(factor));
}

Rigidbody* Collider::attachedRigidbody() const {
  if (m_Body) return m_Body;
  // A collider that is not part of a body, such as a trigger, takes the nearest registered body,
  // starting at its own object.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* body = t->gameObject().GetComponent<Rigidbody>(); body && body->m_World) return body;
  return nullptr;
}

}  // namespace engine
