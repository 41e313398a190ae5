/*
 * Decides which pairs of physics objects may touch, using one bit mask per layer and a sorted list
 * of ignored instance IDs on each collider. ShouldCollide reads both, along with the trigger and
 * body rules. Bullet keeps the pairs it has accepted, so a changed rule does not reach existing
 * pairs by itself. The setters therefore either remove the pair or use Refilter to take objects
 * out of the world and put them back.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldBullet.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

// Which objects may touch: the layer matrix, pairs ignored by hand, and the broadphase
// test that applies them together with the trigger and body rules.

namespace engine {

using physics_world::kBodyObject;
using physics_world::kColliderObject;

// Both masks are written so the matrix stays symmetric: ignoring layers 3 and 8 clears bit 8 of
// mask 3 and bit 3 of mask 8. Out-of-range layers are dropped before they reach the shift.
void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerB < 0 || layerA >= LayerMask::kLayerCount || layerB >= LayerMask::kLayerCount) return;
  const uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
  if (ignore) {
    m_LayerCollides[layerA] &= ~bitB;
    m_LayerCollides[layerB] &= ~bitA;
  } else {
    m_LayerCollides[layerA] |= bitB;
    m_LayerCollides[layerB] |= bitA;
  }
  // Re-adds the world's objects even if the bit already had this value, so a call is costly in a
  // full scene.
  RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (layerA < 0 || layerB < 0 || layerA >= LayerMask::kLayerCount || layerB >= LayerMask::kLayerCount) return false;
  return !((m_LayerCollides[layerA] >> layerB) & 1u);
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (&a == &b) return;
  // Kept on the colliders themselves, so a switched-off collider keeps its ignores.
  auto mark = [ignore](Collider& self, int other) {
    auto& list = self.m_IgnoredWith;
    // The list must stay sorted, as GetIgnoreCollision searches it by halves; this one lookup
    // gives both presence and insertion point.
    auto at = std::lower_bound(list.begin(), list.end(), other);
    const bool listed = at != list.end() && *at == other;
    if (ignore && !listed) list.insert(at, other);
    if (!ignore && listed) list.erase(at);
  };
  mark(a, b.GetInstanceID());
  mark(b, a.GetInstanceID());
  btCollisionObject* objectA = ObjectOf(a);
  btCollisionObject* objectB = ObjectOf(b);
  // Without two separate Bullet objects there is no pair to update, but the marks above remain for
  // later.
  if (!objectA || !objectB || objectA == objectB) return;
  if (ignore) {
    // Dropping the pair is enough: if the broadphase finds it again, ShouldCollide refuses it.
    if (objectA->getBroadphaseHandle() && objectB->getBroadphaseHandle())
      m_Bt->dynamics.getPairCache()->removeOverlappingPair(objectA->getBroadphaseHandle(), objectB->getBroadphaseHandle(),
                                                           &m_Bt->dispatcher);
  } else {
    // Re-adding one side finds its overlaps with the other again.
    Refilter(*objectA);
  }
}

// Reading one list suffices, because IgnoreCollision marks both colliders.
bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
  return std::binary_search(a.m_IgnoredWith.begin(), a.m_IgnoredWith.end(), b.GetInstanceID());
}

bool PhysicsWorld::ShouldCollide(const btCollisionObject& a, const btCollisionObject& b) const {
  // Called for every overlapping pair the broadphase finds: cheapest tests first.
  struct Side {
    GameObject* object = nullptr;
    Rigidbody* body = nullptr;  // the body this object is
    Collider* collider = nullptr;  // the collider this object is
    bool trigger = false;
    bool dynamic = false;
  };
  auto side = [](const btCollisionObject& o) {
    Side s;
    if (o.getUserIndex() == kBodyObject) {
      s.body = static_cast<Rigidbody*>(o.getUserPointer());
      s.object = &s.body->gameObject();
      s.dynamic = !s.body->isKinematic();
    } else if (o.getUserIndex() == kColliderObject) {
      s.collider = static_cast<Collider*>(o.getUserPointer());
      s.object = &s.collider->gameObject();
      s.trigger = s.collider->isTrigger();
    }
    return s;
  };
  const Side sa = side(a), sb = side(b);
  // Past this point each side has either a body or a collider, which the attachedRigidbody calls
  // below rely on.
  if (!sa.object || !sb.object) return false;
  if (!((m_LayerCollides[sa.object->layer() & 31] >> (sb.object->layer() & 31)) & 1u)) return false;
  // Solid contacts need something the solver moves.
  if (!sa.trigger && !sb.trigger && !sa.dynamic && !sb.dynamic) return false;
  if ((sa.body && !sa.body->detectCollisions()) || (sb.body && !sb.body->detectCollisions())) return false;
  // Bodies joined by a joint.
  if (!a.checkCollideWith(&b) || !b.checkCollideWith(&a)) return false;
  const Rigidbody* bodyA = sa.body ? sa.body : sa.collider->attachedRigidbody();
  const Rigidbody* bodyB = sb.body ? sb.body : sb.collider->attachedRigidbody();
  if (bodyA && bodyA == bodyB) return false;
  // Repeats the test for collider objects, whose attached body may have detection switched off.
  if ((bodyA && !bodyA->detectCollisions()) || (bodyB && !bodyB->detectCollisions())) return false;
  // Triggers need a body on one side.
  if ((sa.trigger || sb.trigger) && !bodyA && !bodyB) return false;
  // A body stands for all its colliders here, so one ignored collider pair refuses the whole pair.
  auto ignored = [this](const Side& x, const Side& y) {
    auto against = [this, &y](const Collider& c) {
      if (c.m_IgnoredWith.empty()) return false;
      if (y.collider) return GetIgnoreCollision(c, *y.collider);
      for (const Collider* other : y.body->m_Colliders)
        if (GetIgnoreCollision(c, *other)) return true;
      return false;
    };
    if (x.collider) return against(*x.collider);
    for (const Collider* c : x.body->m_Colliders)
      if (against(*c)) return true;
    return false;
  };
  return !ignored(sa, sb);
}

// Removal discards the object's pairs and adding it makes the broadphase look for them afresh.
// Group 1 with mask -1 passes Bullet's own group test, leaving the choice to ShouldCollide.
void PhysicsWorld::Refilter(btCollisionObject& object) {
  if (auto* body = btRigidBody::upcast(&object)) {
    m_Bt->dynamics.removeRigidBody(body);
    m_Bt->dynamics.addRigidBody(body, 1, -1);
  } else {
    m_Bt->dynamics.removeCollisionObject(&object);
    m_Bt->dynamics.addCollisionObject(&object, 1, -1);
    object.setActivationState(ACTIVE_TAG);  // its new pairs are tested next step
  }
}

void PhysicsWorld::RefilterAll() {
  for (Rigidbody* body : m_Bodies) Refilter(*body->m_Body);
  for (Collider* collider : m_Colliders)
    if (collider->m_Object) Refilter(*collider->m_Object);
}

}  // namespace engine
