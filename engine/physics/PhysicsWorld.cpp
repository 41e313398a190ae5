#include "engine/physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

// What a Bullet object stands for: a collider of its own, or a body of colliders.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;
// A contact closer than this counts as touching; Bullet keeps points a little apart.
constexpr float kTouchDistance = 0.01f;
constexpr size_t kMaxReportedContacts = 4;

// Two instance ids as one key, the lower first.
uint64_t IdPair(int a, int b) {
  if (b < a) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

bool SamePose(const glm::vec3& p0, const glm::quat& q0, const glm::vec3& p1, const glm::quat& q1) {
  return p0 == p1 && q0 == q1;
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

struct PhysicsWorld::Pair {
  uint64_t key = 0;
  Collider* a = nullptr;  // the lower instance id
  Collider* b = nullptr;
  bool trigger = false;
  glm::vec3 impulse{0.0f};  // on a
  glm::vec3 relativeVelocity{0.0f};  // a minus b
  std::array<ContactPoint, kMaxReportedContacts> contacts{};  // normals towards a
  size_t contactCount = 0;
};

struct PhysicsWorld::Internals {
  // Broadphase filter: the layer matrix, ignored pairs and the trigger rules.
  struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld* world = nullptr;
    btOverlappingPairCache* pairs = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      // Bullet asks again about the pairs it has each time a body's bounds move. The
      // answer changes nothing for those (a pair goes only when removed), so skip the tests.
      if (pairs->findPair(p0, p1)) return true;
      return world->ShouldCollide(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                                  *static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
  };

  // The dispatcher keeps a scratch list for the near callback, so no step allocates.
  struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    btManifoldArray manifolds;
  };

  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& base, const btDispatcherInfo& info) {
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

  btDefaultCollisionConfiguration config;
  Dispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
};

PhysicsWorld::PhysicsWorld() : m_Bt(std::make_unique<Internals>()) {
  m_LayerCollides.fill(LayerMask::kEverything);
  m_Bt->filter.world = this;
  m_Bt->dispatcher.setNearCallback(&Internals::NearCallback);
  m_Bt->filter.pairs = m_Bt->dynamics.getPairCache();
  m_Bt->dynamics.getPairCache()->setOverlapFilterCallback(&m_Bt->filter);
  m_Bt->dynamics.setGravity(ToBt(m_Gravity));
  // Only moving objects need new bounds each step; moved static ones are updated when moved.
  m_Bt->dynamics.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
  // Components normally leave first (the engine destroys objects before modules).
  while (!m_Joints.empty()) Unregister(*m_Joints.back());
  while (!m_Colliders.empty()) Unregister(*m_Colliders.back());
  while (!m_Bodies.empty()) Unregister(*m_Bodies.back());
}

PhysicsWorld* PhysicsWorld::Current() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->GetModule<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  m_Gravity = gravity;
  m_Bt->dynamics.setGravity(ToBt(gravity));
  for (Rigidbody* body : m_Bodies) body->ApplyMassAndFlags();
}

// ---------------------------------------------------------------- filtering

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
    auto at = std::lower_bound(list.begin(), list.end(), other);
    const bool listed = at != list.end() && *at == other;
    if (ignore && !listed) list.insert(at, other);
    if (!ignore && listed) list.erase(at);
  };
  mark(a, b.GetInstanceID());
  mark(b, a.GetInstanceID());
  btCollisionObject* objectA = ObjectOf(a);
  btCollisionObject* objectB = ObjectOf(b);
  if (!objectA || !objectB || objectA == objectB) return;
  if (ignore) {
    if (objectA->getBroadphaseHandle() && objectB->getBroadphaseHandle())
      m_Bt->dynamics.getPairCache()->removeOverlappingPair(objectA->getBroadphaseHandle(), objectB->getBroadphaseHandle(),
                                                           &m_Bt->dispatcher);
  } else {
    Refilter(*objectA);
  }
}

btCollisionObject* PhysicsWorld::ObjectOf(const Collider& collider) const {
  if (collider.m_World != this) return nullptr;
  return collider.m_Body ? collider.m_Body->m_Body.get() : collider.m_Object.get();
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
  return std::binary_search(a.m_IgnoredWith.begin(), a.m_IgnoredWith.end(), b.GetInstanceID());
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject& object) const {
  if (object.getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(object.getUserPointer());
  if (object.getUserIndex() == kColliderObject) return static_cast<Collider*>(object.getUserPointer())->attachedRigidbody();
  return nullptr;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject& object, int childIndex) const {
  if (object.getUserIndex() == kColliderObject) return static_cast<Collider*>(object.getUserPointer());
  if (object.getUserIndex() != kBodyObject) return nullptr;
  const auto& colliders = static_cast<Rigidbody*>(object.getUserPointer())->m_Colliders;
  if (childIndex >= 0 && childIndex < static_cast<int>(colliders.size())) return colliders[childIndex];
  return colliders.size() == 1 ? colliders.front() : nullptr;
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
  if ((bodyA && !bodyA->detectCollisions()) || (bodyB && !bodyB->detectCollisions())) return false;
  // Triggers need a body on one side.
  if ((sa.trigger || sb.trigger) && !bodyA && !bodyB) return false;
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

// ---------------------------------------------------------------- membership

void PhysicsWorld::Register(Rigidbody& body) {
  body.m_World = this;
  m_Bodies.push_back(&body);
  const Transform& t = body.transform();
  body.m_SyncedPosition = t.position();
  body.m_SyncedRotation = t.rotation();
  body.m_CachedLayer = body.gameObject().layer();
  body.m_Body->setUserPointer(&body);
  body.m_Body->setUserIndex(kBodyObject);
  body.m_Body->setCenterOfMassTransform(body.BodyPose(body.m_SyncedPosition, body.m_SyncedRotation));
  // The solid colliders already on the object become this body's shape.
  for (Collider* collider : m_Colliders)
    if (&collider->gameObject() == &body.gameObject() && !collider->isTrigger() && collider->CanJoinBody() &&
        collider->m_Shape) {
      if (collider->m_Object) {
        m_Bt->dynamics.removeCollisionObject(collider->m_Object.get());
        collider->m_Object.reset();
      }
      collider->m_Body = &body;
      body.m_Colliders.push_back(collider);
    }
  RebuildBodyShape(body);
  m_Bt->dynamics.addRigidBody(body.m_Body.get(), 1, -1);
  RefreshJoints(body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  for (CharacterJoint* joint : m_Joints)
    if (joint->m_Constraint && joint->InvolvesBody(body)) joint->RemoveFrom(m_Bt->dynamics);
  // Its colliders stay in the world on their own.
  std::vector<Collider*> colliders;
  colliders.swap(body.m_Colliders);
  for (Collider* collider : colliders) {
    ForgetPairsOf(*collider);
    collider->m_Body = nullptr;
    collider->m_ChildIndex = -1;
  }
  while (body.m_Compound->getNumChildShapes() > 0)
    body.m_Compound->removeChildShapeByIndex(body.m_Compound->getNumChildShapes() - 1);
  m_Bt->dynamics.removeRigidBody(body.m_Body.get());
  std::erase(m_Bodies, &body);
  body.m_World = nullptr;
  for (Collider* collider : colliders) MakeStandalone(*collider);
}

void PhysicsWorld::RebuildBodyShape(Rigidbody& body) {
  const glm::vec3 position = body.position();
  const glm::quat rotation = body.rotation();
  btCompoundShape& compound = *body.m_Compound;
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  const glm::vec3 scale = body.transform().lossyScale();
  if (body.m_Colliders.size() == 1) {
    Collider* collider = body.m_Colliders.front();
    body.m_Body->setCollisionShape(collider->m_Shape.get());
    body.m_ShapeOffset = collider->m_Center * scale;
    collider->m_ChildIndex = 0;
  } else {
    for (size_t i = 0; i < body.m_Colliders.size(); ++i) {
      Collider* collider = body.m_Colliders[i];
      btTransform local = btTransform::getIdentity();
      local.setOrigin(ToBt(collider->m_Center * scale));
      compound.addChildShape(local, collider->m_Shape.get());
      collider->m_ChildIndex = static_cast<int>(i);
    }
    body.m_Body->setCollisionShape(&compound);
    body.m_ShapeOffset = glm::vec3(0.0f);
  }
  body.m_Body->setCenterOfMassTransform(body.BodyPose(position, rotation));
  body.ApplyMassAndFlags();
}

void PhysicsWorld::Register(Collider& collider) {
  collider.m_World = this;
  m_Colliders.push_back(&collider);
  collider.m_CachedLayer = collider.gameObject().layer();
  collider.m_BuiltScale = collider.m_FollowedScale = collider.transform().lossyScale();
  collider.m_Shape = collider.CreateShape(collider.m_BuiltScale);
  if (!collider.m_Shape) return;  // nothing to collide with yet
  Rigidbody* body = (!collider.isTrigger() && collider.CanJoinBody()) ? collider.GetComponent<Rigidbody>() : nullptr;
  if (body && body->m_World == this) {
    AttachToBody(collider, *body);
  } else {
    MakeStandalone(collider);
  }
}

void PhysicsWorld::Unregister(Collider& collider) {
  ForgetPairsOf(collider);
  if (collider.m_Body) DetachFromBody(collider);
  if (collider.m_Object) {
    m_Bt->dynamics.removeCollisionObject(collider.m_Object.get());
    collider.m_Object.reset();
  }
  collider.m_Shape.reset();
  std::erase(m_Colliders, &collider);
  collider.m_World = nullptr;
  collider.m_bSynced = false;
}

void PhysicsWorld::AttachToBody(Collider& collider, Rigidbody& body) {
  collider.m_Body = &body;
  body.m_Colliders.push_back(&collider);
  m_Bt->dynamics.removeRigidBody(body.m_Body.get());
  RebuildBodyShape(body);
  m_Bt->dynamics.addRigidBody(body.m_Body.get(), 1, -1);
}

void PhysicsWorld::DetachFromBody(Collider& collider) {
  Rigidbody& body = *collider.m_Body;
  std::erase(body.m_Colliders, &collider);
  collider.m_Body = nullptr;
  collider.m_ChildIndex = -1;
  m_Bt->dynamics.removeRigidBody(body.m_Body.get());
  RebuildBodyShape(body);
  m_Bt->dynamics.addRigidBody(body.m_Body.get(), 1, -1);
}

void PhysicsWorld::MakeStandalone(Collider& collider) {
  if (!collider.m_Shape || collider.m_Object) return;
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(collider.m_Shape.get());
  object->setUserPointer(&collider);
  object->setUserIndex(kColliderObject);
  object->setFriction(0.6f);
  if (collider.isTrigger()) object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  const Transform& t = collider.transform();
  collider.m_SyncedPosition = t.position();
  collider.m_SyncedRotation = t.rotation();
  collider.m_bSynced = true;
  object->setWorldTransform(ToBt(collider.m_SyncedPosition + collider.m_SyncedRotation * (collider.m_Center * t.lossyScale()),
                                 collider.m_SyncedRotation));
  collider.m_Object = std::move(object);
  m_Bt->dynamics.addCollisionObject(collider.m_Object.get(), 1, -1);
}

void PhysicsWorld::Register(CharacterJoint& joint) {
  m_Joints.push_back(&joint);
  joint.m_World = this;
  joint.TryBuild(m_Bt->dynamics);
}

void PhysicsWorld::Unregister(CharacterJoint& joint) {
  if (joint.m_Constraint) joint.RemoveFrom(m_Bt->dynamics);
  std::erase(m_Joints, &joint);
  joint.m_World = nullptr;
}

void PhysicsWorld::RefreshJoints(Rigidbody& body) {
  for (CharacterJoint* joint : m_Joints)
    if (joint->InvolvesBody(body)) joint->TryBuild(m_Bt->dynamics);
}

void PhysicsWorld::ForgetPairsOf(const Collider& collider) {
  // Leaving the world is not an exit: the pair is dropped without a callback.
  std::erase_if(m_Pairs, [&collider](const Pair& pair) { return pair.a == &collider || pair.b == &collider; });
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::OnPhysicsStep(float fixedDeltaTime) {
  if (fixedDeltaTime <= 0.0f) return;
  SyncBeforeStep();
  // One internal step of exactly the engine's fixed step: no sub-stepping clock of Bullet's own.
  m_Bt->dynamics.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
  SyncAfterStep();
  ReportContacts();
}

void PhysicsWorld::FollowScale(Collider& collider) {
  const glm::vec3 scale = collider.transform().lossyScale();
  if (scale == collider.m_FollowedScale) return;
  // Resized in place, so the contacts it has go on (a wall's boxes shrink as they fade).
  collider.m_FollowedScale = scale;
  collider.Rescale(*collider.m_Shape, collider.m_BuiltScale, scale);
  // Bullet keeps contact points from the old size: let the next step find them afresh.
  if (btCollisionObject* object = ObjectOf(collider); object && object->getBroadphaseHandle())
    m_Bt->dynamics.getPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(), &m_Bt->dispatcher);
  if (collider.m_Object) {
    collider.m_bSynced = false;  // the centre moves with the scale: placed again below
    return;
  }
  Rigidbody* body = collider.m_Body;
  if (!body) return;
  const glm::vec3 position = body->position();
  const glm::quat rotation = body->rotation();
  if (body->m_Colliders.size() == 1) {
    body->m_ShapeOffset = collider.m_Center * scale;
  } else {
    btTransform local = btTransform::getIdentity();
    local.setOrigin(ToBt(collider.m_Center * scale));
    body->m_Compound->updateChildTransform(collider.m_ChildIndex, local, true);
  }
  body->m_Body->setCenterOfMassTransform(body->BodyPose(position, rotation));
  body->ApplyMassAndFlags();
  m_Bt->dynamics.updateSingleAabb(body->m_Body.get());
}

void PhysicsWorld::SyncBeforeStep() {
  for (Collider* collider : m_Colliders)
    if (collider->m_Shape) FollowScale(*collider);
  for (Rigidbody* body : m_Bodies) {
    btRigidBody& rb = *body->m_Body;
    if (body->gameObject().layer() != body->m_CachedLayer) {
      body->m_CachedLayer = body->gameObject().layer();
      Refilter(rb);
    }
    const Transform& t = body->transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    if (body->m_bKinematic) {
      // Bullet derives the kinematic velocity from the pose change over the step.
      const glm::vec3 p = body->m_bHasMovePosition ? body->m_MovePosition : position;
      const glm::quat q = body->m_bHasMoveRotation ? body->m_MoveRotation : rotation;
      rb.setWorldTransform(body->BodyPose(p, q));
    } else if (body->m_bHasMovePosition || body->m_bHasMoveRotation) {
      const glm::vec3 p = body->m_bHasMovePosition ? body->m_MovePosition : body->position();
      const glm::quat q = body->m_bHasMoveRotation ? body->m_MoveRotation : body->rotation();
      rb.setCenterOfMassTransform(body->BodyPose(p, q));
      rb.activate();
    } else if (!SamePose(position, rotation, body->m_SyncedPosition, body->m_SyncedRotation)) {
      // Someone placed the object by hand: the body follows it.
      rb.setCenterOfMassTransform(body->BodyPose(position, rotation));
      body->m_SyncedPosition = position;
      body->m_SyncedRotation = rotation;
      rb.activate();
    }
    body->m_PreStepVelocity = ToGlm(rb.getLinearVelocity());
  }
  for (Collider* collider : m_Colliders) {
    if (!collider->m_Object) continue;
    if (collider->gameObject().layer() != collider->m_CachedLayer) {
      collider->m_CachedLayer = collider->gameObject().layer();
      Refilter(*collider->m_Object);
    }
    const Transform& t = collider->transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    if (collider->m_bSynced && SamePose(position, rotation, collider->m_SyncedPosition, collider->m_SyncedRotation))
      continue;
    collider->m_SyncedPosition = position;
    collider->m_SyncedRotation = rotation;
    collider->m_bSynced = true;
    collider->m_Object->setWorldTransform(ToBt(position + rotation * (collider->m_Center * t.lossyScale()), rotation));
    m_Bt->dynamics.updateSingleAabb(collider->m_Object.get());
    collider->m_Object->setActivationState(ACTIVE_TAG);  // moved: tested against resting bodies too
  }
}

void PhysicsWorld::SyncAfterStep() {
  // A lone collider rests between steps, as Bullet's own static bodies do: the world
  // skips its bounds and its pairs with resting bodies until it is moved, re-entered or new.
  for (Collider* collider : m_Colliders)
    if (collider->m_Object) collider->m_Object->setActivationState(ISLAND_SLEEPING);
  for (Rigidbody* body : m_Bodies) {
    const btRigidBody& rb = *body->m_Body;
    const bool moved = body->m_bHasMovePosition || body->m_bHasMoveRotation;
    body->m_bHasMovePosition = body->m_bHasMoveRotation = false;
    if (body->m_bKinematic ? !moved : !rb.isActive()) continue;
    Transform& t = body->transform();
    t.SetPositionAndRotation(body->position(), body->rotation());
    // Read back: under a parent the stored local pose rounds differently.
    body->m_SyncedPosition = t.position();
    body->m_SyncedRotation = t.rotation();
  }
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
        Pair pair;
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
        m_Found.push_back(pair);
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

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           LayerMask mask, QueryTriggerInteraction triggers) {
  hit = RaycastHit{};
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return false;
  // Bullet needs an end point; a practical infinity keeps the float precision sane.
  const float distance = std::min(maxDistance, 1.0e5f);
  const glm::vec3 end = origin + direction / length * distance;
  const bool seeTriggers = triggers == QueryTriggerInteraction::Collide ||
                           (triggers == QueryTriggerInteraction::UseGlobal && m_bQueriesHitTriggers);

  struct Callback : btCollisionWorld::ClosestRayResultCallback {
    Callback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
    uint32_t mask = 0;
    bool seeTriggers = true;
    int child = -1;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      const GameObject* owner = nullptr;
      if (object->getUserIndex() == kBodyObject) {
        const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
        if (!body->detectCollisions()) return false;
        owner = &body->gameObject();
      } else if (object->getUserIndex() == kColliderObject) {
        const auto* collider = static_cast<const Collider*>(object->getUserPointer());
        if (collider->isTrigger() && !seeTriggers) return false;
        owner = &collider->gameObject();
      }
      return owner && ((mask >> (owner->layer() & 31)) & 1u);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
      // For a body, the ray test of its compound names the child in the triangle index.
      const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
      const btScalar fraction = ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
      child = index;
      return fraction;
    }
  };
  Callback callback(ToBt(origin), ToBt(end));
  callback.mask = mask.value;
  callback.seeTriggers = seeTriggers;
  m_Bt->dynamics.rayTest(ToBt(origin), ToBt(end), callback);
  if (!callback.hasHit() || !callback.m_collisionObject) return false;
  Collider* collider = ColliderOf(*callback.m_collisionObject, callback.child);
  if (!collider) return false;
  hit.collider = collider;
  hit.rigidbody = BodyOf(*callback.m_collisionObject);
  hit.point = ToGlm(callback.m_hitPointWorld);
  hit.normal = ToGlm(callback.m_hitNormalWorld);
  hit.distance = callback.m_closestHitFraction * distance;
  return true;
}

}  // namespace engine
