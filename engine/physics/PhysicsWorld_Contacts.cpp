#include "engine/physics/PhysicsWorld.h"

#include "engine/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorldBullet.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

// Contacts: the stand-in test for shapes well inside a trigger box, and after each step
// the touching pairs, compared with the last step's and told to the components.

namespace engine {

using bullet::ToGlm;
using physics_world::kBodyObject;
using physics_world::kColliderObject;
using physics_world::kMaxReportedContacts;

namespace {

// A contact closer than this counts as touching; Bullet keeps points a little apart.
constexpr float kTouchDistance = 0.01f;

// Two instance ids as one key, the lower first.
uint64_t IdPair(int a, int b) {
  if (b < a) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// A trigger box with the centre of a simple convex shape well inside it overlaps that
// shape, and a trigger only needs to know that. Bullet would search the penetration
// depth of every body inside the field's bounds each step, the dearest test of the
// step; a stand-in point says "touching" instead. Near the box's faces Bullet's own
// test decides as before.
constexpr int kHeldPart = -2;  // marks the stand-in point (Bullet's own use -1 and up)
constexpr btScalar kHoldSlack = 0.1f;  // well beyond the contact thresholds

bool IsTriggerBox(const btCollisionObject& object) {
  return object.getUserIndex() == kColliderObject && !object.hasContactResponse() &&
         object.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

bool Holds(const btCollisionObject& box, const btCollisionObject& other) {
  // Shapes whose origin lies inside them; a compound reports a pair per child collider.
  switch (other.getCollisionShape()->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
    case SPHERE_SHAPE_PROXYTYPE:
    case CAPSULE_SHAPE_PROXYTYPE:
    case CYLINDER_SHAPE_PROXYTYPE: break;
    default: return false;
  }
  const btVector3 centre = box.getWorldTransform().invXform(other.getWorldTransform().getOrigin());
  const btVector3 half = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
  for (int i = 0; i < 3; ++i)
    if (btFabs(centre[i]) + kHoldSlack > half[i]) return false;
  return true;
}

bool IsStandIn(const btPersistentManifold& manifold) {
  return manifold.getNumContacts() == 1 && manifold.getContactPoint(0).m_partId0 == kHeldPart &&
         manifold.getContactPoint(0).m_partId1 == kHeldPart;
}

}  // namespace

void PhysicsWorld::Internals::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& base, const btDispatcherInfo& info) {
  auto& dispatcher = static_cast<Dispatcher&>(base);
  auto* object0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* object1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  // The algorithm and its manifold exist once Bullet has tested the pair one step.
  if (pair.m_algorithm && dispatcher.needsCollision(object0, object1)) {
    const bool box0 = IsTriggerBox(*object0), box1 = !box0 && IsTriggerBox(*object1);
    if (box0 || box1) {
      dispatcher.manifolds.resize(0);
      pair.m_algorithm->getAllContactManifolds(dispatcher.manifolds);
      if (dispatcher.manifolds.size() == 1) {
        btPersistentManifold& manifold = *dispatcher.manifolds[0];
        const btCollisionObject& box = box0 ? *object0 : *object1;
        const btCollisionObject& other = box0 ? *object1 : *object0;
        if (Holds(box, other)) {
          const btVector3 at = other.getWorldTransform().getOrigin();
          btManifoldPoint point(manifold.getBody0()->getWorldTransform().invXform(at),
                                manifold.getBody1()->getWorldTransform().invXform(at), btVector3(0, 1, 0),
                                -kHoldSlack);
          point.m_positionWorldOnA = point.m_positionWorldOnB = at;
          point.m_partId0 = point.m_partId1 = kHeldPart;
          manifold.clearManifold();
          manifold.addManifoldPoint(point);
          return;
        }
        // Back near a face: Bullet's test starts afresh, without the stand-in.
        if (IsStandIn(manifold)) manifold.clearManifold();
      }
    }
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

void PhysicsWorld::ForgetPairsOf(const Collider& collider) {
  // Leaving the world is not an exit: the pair is dropped without a callback.
  std::erase_if(m_Pairs, [&collider](const Pair& pair) { return pair.a == &collider || pair.b == &collider; });
}

void PhysicsWorld::ReportContacts() {
  m_Found.clear();
  btCollisionDispatcher& dispatcher = m_Bt->dispatcher;
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const btCollisionObject& object0 = *manifold->getBody0();
    const btCollisionObject& object1 = *manifold->getBody1();
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold->getContactPoint(i);
      if (point.getDistance() > kTouchDistance) continue;
      Collider* c0 = ColliderOf(object0, point.m_index0);
      Collider* c1 = ColliderOf(object1, point.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool zeroIsA = c0->GetInstanceID() < c1->GetInstanceID();
      Collider* a = zeroIsA ? c0 : c1;
      Collider* b = zeroIsA ? c1 : c0;
      const uint64_t key = IdPair(a->GetInstanceID(), b->GetInstanceID());
      if (m_Found.empty() || m_Found.back().key != key) {
        Pair& pair = m_Found.emplace_back();  // filled in place: the record is big
        pair.key = key;
        pair.a = a;
        pair.b = b;
        pair.trigger = a->isTrigger() || b->isTrigger();
        const btRigidBody* body0 = btRigidBody::upcast(&object0);
        const btRigidBody* body1 = btRigidBody::upcast(&object1);
        const Rigidbody* rb0 = object0.getUserIndex() == kBodyObject ? static_cast<Rigidbody*>(object0.getUserPointer()) : nullptr;
        const Rigidbody* rb1 = object1.getUserIndex() == kBodyObject ? static_cast<Rigidbody*>(object1.getUserPointer()) : nullptr;
        const glm::vec3 v0 = rb0 && body0 ? rb0->m_PreStepVelocity : glm::vec3(0.0f);
        const glm::vec3 v1 = rb1 && body1 ? rb1->m_PreStepVelocity : glm::vec3(0.0f);
        pair.relativeVelocity = zeroIsA ? v0 - v1 : v1 - v0;
      }
      Pair& pair = m_Found.back();
      // Bullet's normal points from object 1 to object 0, and so does the impulse on 0.
      const glm::vec3 normal = ToGlm(point.m_normalWorldOnB) * (zeroIsA ? 1.0f : -1.0f);
      pair.impulse += normal * point.getAppliedImpulse();
      if (pair.contactCount < kMaxReportedContacts)
        pair.contacts[pair.contactCount++] = {ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                                              normal, point.getDistance()};
    }
  }
  // In key order, keeping manifold order within a key (sorting the big records
  // themselves would take a fresh buffer every step).
  m_FoundOrder.clear();
  for (size_t i = 0; i < m_Found.size(); ++i) m_FoundOrder.emplace_back(m_Found[i].key, static_cast<uint32_t>(i));
  std::sort(m_FoundOrder.begin(), m_FoundOrder.end());
  // Several manifolds between the same two colliders make one contact.
  m_Current.clear();
  for (const auto& [key, index] : m_FoundOrder) {
    const Pair& found = m_Found[index];
    if (!m_Current.empty() && m_Current.back().key == key) {
      Pair& merged = m_Current.back();
      merged.impulse += found.impulse;
      for (size_t c = 0; c < found.contactCount && merged.contactCount < kMaxReportedContacts; ++c)
        merged.contacts[merged.contactCount++] = found.contacts[c];
    } else {
      m_Current.push_back(found);
    }
  }

  // Enters and exits by comparing with the last step, in key order so runs repeat.
  struct Event {
    Pair pair;
    bool enter;
  };
  std::vector<Event> events;
  size_t i = 0, j = 0;
  while (i < m_Pairs.size() || j < m_Current.size()) {
    if (j == m_Current.size() || (i < m_Pairs.size() && m_Pairs[i].key < m_Current[j].key)) {
      events.push_back({m_Pairs[i++], false});
    } else if (i == m_Pairs.size() || m_Current[j].key < m_Pairs[i].key) {
      events.push_back({m_Current[j++], true});
    } else {
      ++i;
      ++j;
    }
  }
  m_Pairs.swap(m_Current);
  if (events.empty()) return;

  auto deliver = [](Collider& self, Collider& other, const Pair& pair, bool selfIsA, bool enter) {
    Collision collision;
    if (!pair.trigger) {
      const float sign = selfIsA ? 1.0f : -1.0f;
      collision.thisCollider = &self;
      collision.collider = &other;
      collision.rigidbody = other.attachedRigidbody();
      collision.gameObject = &other.gameObject();
      collision.impulse = pair.impulse * sign;
      collision.relativeVelocity = pair.relativeVelocity * sign;
      for (size_t c = 0; c < pair.contactCount; ++c) {
        ContactPoint contact = pair.contacts[c];
        contact.normal *= sign;
        collision.contacts.push_back(contact);
      }
    }
    GameObject* receivers[2] = {&self.gameObject(), nullptr};
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != receivers[0])
      receivers[1] = &body->gameObject();
    for (GameObject* receiver : receivers) {
      if (!receiver) continue;
      for (size_t k = 0; k < receiver->components().size(); ++k) {
        Component* component = receiver->components()[k].get();
        if (component->IsDestroying() || !component->isActiveAndEnabled()) continue;
        if (pair.trigger) {
          if (enter) component->OnTriggerEnter(other);
          else component->OnTriggerExit(other);
        } else {
          if (enter) component->OnCollisionEnter(collision);
          else component->OnCollisionExit(collision);
        }
      }
    }
  };
  // Exits first: a pair that ends and another that begins are told in that order.
  for (bool enter : {false, true})
    for (const Event& event : events) {
      if (event.enter != enter) continue;
      Collider& a = *event.pair.a;
      Collider& b = *event.pair.b;
      // An earlier callback may have switched a side off: that pair is no longer news.
      // Once begun, both sides hear of it, even when the first switches itself off.
      if (a.m_World != this || b.m_World != this) continue;
      deliver(a, b, event.pair, true, enter);
      deliver(b, a, event.pair, false, enter);
    }
}

}  // namespace engine
