/*
 * Keeps a Bullet dynamics world in step with the engine's transforms and answers ray queries
 * against it. Components enter and leave through the Register and Unregister overloads, which tag
 * each Bullet object with its owner; the lookups read those tags to lead a hit or contact back to
 * a component. A collider's shape is either part of a body's shape or sits in a collision object
 * of its own, and the attach, detach and rebuild methods keep that split. A fixed step pushes
 * scales, layers and moved poses into Bullet, steps once, copies poses back and then reports
 * contacts. The lists hold plain pointers, so components must unregister before they die.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldBullet.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

// The world's life, its members, the step and the queries. Filtering and contacts
// have files of their own (PhysicsWorld_Filtering.cpp, PhysicsWorld_Contacts.cpp).

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;
using physics_world::kBodyObject;
using physics_world::kColliderObject;

namespace {

// The comparison is exact, so the smallest change counts as a move. An untouched object still
// compares equal because the synced pose is read from the transform itself. A negated quaternion,
// though the same rotation, counts as different.
bool SamePose(const glm::vec3& p0, const glm::quat& q0, const glm::vec3& p1, const glm::quat& q1) {
  return p0 == p1 && q0 == q1;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : m_Bt(std::make_unique<Internals>()) {
  m_LayerCollides.fill(LayerMask::kEverything);
  // The filter follows both its world and its pair cache on each query, so both are set before any
  // object can enter.
  m_Bt->filter.world = this;
  m_Bt->dispatcher.setNearCallback(&Internals::NearCallback);
  m_Bt->filter.pairs = m_Bt->dynamics.getPairCache();
  m_Bt->dynamics.getPairCache()->setOverlapFilterCallback(&m_Bt->filter);
  m_Bt->dynamics.setGravity(ToBt(m_Gravity));
  // Only moving objects need new bounds each step; moved static ones are updated when moved.
  m_Bt->dynamics.setForceUpdateAllAabbs(false);
}

// Each Unregister erases its component from the list, which is what ends the loops. Joints go
// first because their constraints refer to bodies. Colliders go before bodies, or each leaving
// body would first turn its colliders into standalone objects.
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
  // Bullet's world setter passes the new value only to bodies that are awake, so every registered
  // body is gone through as well, afterwards.
  for (Rigidbody* body : m_Bodies) body->ApplyMassAndFlags();
}

// ---------------------------------------------------------------- lookups

btCollisionObject* PhysicsWorld::ObjectOf(const Collider& collider) const {
  if (collider.m_World != this) return nullptr;
  // A joined collider has no object of its own, so the result is the body's object, shared with
  // its sibling colliders. It is null for a collider that registered without a shape.
  return collider.m_Body ? collider.m_Body->m_Body.get() : collider.m_Object.get();
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject& object) const {
  if (object.getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(object.getUserPointer());
  if (object.getUserIndex() == kColliderObject) return static_cast<Collider*>(object.getUserPointer())->attachedRigidbody();
  return nullptr;
}

// The index counts into m_Colliders, which works because RebuildBodyShape adds the children in
// that order. With three colliders, index 2 gives the third and -1 gives null; with a single
// collider, any index gives that one.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject& object, int childIndex) const {
  if (object.getUserIndex() == kColliderObject) return static_cast<Collider*>(object.getUserPointer());
  if (object.getUserIndex() != kBodyObject) return nullptr;
  const auto& colliders = static_cast<Rigidbody*>(object.getUserPointer())->m_Colliders;
  if (childIndex >= 0 && childIndex < static_cast<int>(colliders.size())) return colliders[childIndex];
  return colliders.size() == 1 ? colliders.front() : nullptr;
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
  // The pose goes in before RebuildBodyShape, which takes the body's current pose and sets it
  // again around the new shape.
  body.m_Body->setCenterOfMassTransform(body.BodyPose(body.m_SyncedPosition, body.m_SyncedRotation));
  // The solid colliders already on the object become this body's shape.
  for (Collider* collider : m_Colliders)
    if (&collider->gameObject() == &body.gameObject() && !collider->isTrigger() && collider->CanJoinBody() &&
        collider->m_Shape) {
      // A collider that registered before the body has its own object in the world. Bullet holds a
      // bare pointer to it, so it is removed before it is freed; left in, the shape would collide
      // both alone and as part of the body.
      if (collider->m_Object) {
        m_Bt->dynamics.removeCollisionObject(collider->m_Object.get());
        collider->m_Object.reset();
      }
      collider->m_Body = &body;
      body.m_Colliders.push_back(collider);
    }
  RebuildBodyShape(body);
  // Entered only once the shape is set, since Bullet computes the broadphase bounds from it. Group
  // 1 and mask -1 do not decide the pairs: the overlap filter installed in the constructor takes
  // the place of that test.
  m_Bt->dynamics.addRigidBody(body.m_Body.get(), 1, -1);
  // A joint may have registered before this body, so those that involve it get another try.
  RefreshJoints(body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  // A constraint refers to its bodies, so it leaves Bullet before the body does. The joint stays
  // in m_Joints, where RefreshJoints finds it if the body comes back.
  for (CharacterJoint* joint : m_Joints)
    if (joint->m_Constraint && joint->InvolvesBody(body)) joint->RemoveFrom(m_Bt->dynamics);
  // Its colliders stay in the world on their own.
  std::vector<Collider*> colliders;
  colliders.swap(body.m_Colliders);
  for (Collider* collider : colliders) {
    // The pairs are dropped without an exit, so one found touching in the next step counts as a
    // new enter.
    ForgetPairsOf(*collider);
    collider->m_Body = nullptr;
    collider->m_ChildIndex = -1;
  }
  // The compound only points at the colliders' shapes, so emptying it frees none of them.
  while (body.m_Compound->getNumChildShapes() > 0)
    body.m_Compound->removeChildShapeByIndex(body.m_Compound->getNumChildShapes() - 1);
  m_Bt->dynamics.removeRigidBody(body.m_Body.get());
  std::erase(m_Bodies, &body);
  body.m_World = nullptr;
  // Left until the body is out of Bullet's world, so that a shape is never in it twice.
  for (Collider* collider : colliders) MakeStandalone(*collider);
}

// Callers keep the body out of Bullet's world during this, because its bounds and pairs belong to
// the old shape. The pose is read first and set again at the end, since the shape offset that
// BodyPose works with changes in between.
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
    // Also covers a body without colliders, which gets an empty compound. The child order must
    // match m_Colliders, because ColliderOf uses the child index to look up the collider.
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
  // The collider stays listed without a shape, and the step passes over it.
  if (!collider.m_Shape) return;  // nothing to collide with yet
  Rigidbody* body = (!collider.isTrigger() && collider.CanJoinBody()) ? collider.GetComponent<Rigidbody>() : nullptr;
  // A Rigidbody that is not registered yet does not have this world. The collider then stands
  // alone until the body's own Register takes it over, so the two may arrive in either order.
  // Triggers never join a body.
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
  // Freed only now, when neither a body nor a collision object uses the shape any more.
  collider.m_Shape.reset();
  std::erase(m_Colliders, &collider);
  collider.m_World = nullptr;
  collider.m_bSynced = false;
}

void PhysicsWorld::AttachToBody(Collider& collider, Rigidbody& body) {
  collider.m_Body = &body;
  body.m_Colliders.push_back(&collider);
  // Leaving and re-entering makes Bullet compute bounds and pairs for the new shape. m_Pairs is
  // not touched, so siblings that still touch something after the next step get no extra exit and
  // enter.
  m_Bt->dynamics.removeRigidBody(body.m_Body.get());
  RebuildBodyShape(body);
  m_Bt->dynamics.addRigidBody(body.m_Body.get(), 1, -1);
}

void PhysicsWorld::DetachFromBody(Collider& collider) {
  Rigidbody& body = *collider.m_Body;
  // Erased before the rebuild, which numbers the remaining children without a gap: when child 1 of
  // three leaves, child 2 becomes 1.
  std::erase(body.m_Colliders, &collider);
  collider.m_Body = nullptr;
  collider.m_ChildIndex = -1;
  m_Bt->dynamics.removeRigidBody(body.m_Body.get());
  RebuildBodyShape(body);
  m_Bt->dynamics.addRigidBody(body.m_Body.get(), 1, -1);
}

void PhysicsWorld::MakeStandalone(Collider& collider) {
  // Makes the call harmless for a collider that has no shape or already stands alone.
  if (!collider.m_Shape || collider.m_Object) return;
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(collider.m_Shape.get());
  object->setUserPointer(&collider);
  object->setUserIndex(kColliderObject);
  object->setFriction(0.6f);
  // The flag is added to the static flag a new btCollisionObject starts with. Contacts are still
  // found but push nothing, and IsTriggerBox recognises triggers by it.
  if (collider.isTrigger()) object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  const Transform& t = collider.transform();
  collider.m_SyncedPosition = t.position();
  collider.m_SyncedRotation = t.rotation();
  collider.m_bSynced = true;
  // The centre is scaled, then rotated, then moved: centre (1,0,0) at scale 2 on an unrotated
  // object at (5,0,0) ends up at (7,0,0).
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

// ---------------------------------------------------------------- the step

void PhysicsWorld::OnPhysicsStep(float fixedDeltaTime) {
  // Nothing is synced or reported for an empty step, and pending move requests wait for the next
  // real one.
  if (fixedDeltaTime <= 0.0f) return;
  SyncBeforeStep();
  // One internal step of exactly the engine's fixed step: no sub-stepping clock of Bullet's own.
  m_Bt->dynamics.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
  // Poses are written back before the contact callbacks run, so those see the transforms of the
  // finished step.
  SyncAfterStep();
  ReportContacts();
}

// Needs a collider with a shape. m_BuiltScale is left alone, since it records the scale the shape
// was created at and Rescale is given both scales.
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
  // Read before the offset changes, so that the object stays where it is while its shape moves
  // around it.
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
  // The step refreshes the bounds of active objects only, so a sleeping body needs this to get its
  // new size into the broadphase.
  m_Bt->dynamics.updateSingleAabb(body->m_Body.get());
}

void PhysicsWorld::SyncBeforeStep() {
  // Scales come first: FollowScale clears m_bSynced on standalone colliders, and the last loop
  // here then places them again.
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
      // Only the world transform is written. Bullet's interpolation pose still holds the previous
      // one, and the velocity comes from the difference.
      rb.setWorldTransform(body->BodyPose(p, q));
    } else if (body->m_bHasMovePosition || body->m_bHasMoveRotation) {
      // A half that was not requested keeps the body's own value, so a position request alone
      // leaves the rotation as it is. A request also wins over a transform placed by hand.
      const glm::vec3 p = body->m_bHasMovePosition ? body->m_MovePosition : body->position();
      const glm::quat q = body->m_bHasMoveRotation ? body->m_MoveRotation : body->rotation();
      rb.setCenterOfMassTransform(body->BodyPose(p, q));
      rb.activate();
    } else if (!SamePose(position, rotation, body->m_SyncedPosition, body->m_SyncedRotation)) {
      // Someone placed the object by hand: the body follows it.
      rb.setCenterOfMassTransform(body->BodyPose(position, rotation));
      body->m_SyncedPosition = position;
      body->m_SyncedRotation = rotation;
      // A sleeping body would not be simulated from its new place.
      rb.activate();
    }
    // Kept for ReportContacts, because the solver changes velocities during the step: a ball
    // landing at speed 5 is reported with 5, not with what is left after the impact.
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
    // m_bSynced is false after a change of scale, which forces a new placement even though the
    // pose is the same.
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
    // A kinematic body follows its transform, so it is written back only after a move request; the
    // flag is read before the requests are cleared. A sleeping dynamic body has not moved, and
    // skipping it leaves its transform alone.
    if (body->m_bKinematic ? !moved : !rb.isActive()) continue;
    Transform& t = body->transform();
    const glm::quat rotation = body->rotation();
    t.SetPositionAndRotation(body->PositionAt(rotation), rotation);
    // Read back: under a parent the stored local pose rounds differently.
    body->m_SyncedPosition = t.position();
    body->m_SyncedRotation = t.rotation();
  }
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           LayerMask mask, QueryTriggerInteraction triggers) {
  hit = RaycastHit{};
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is turned down too. The hit has already been reset,
  // so a failed query leaves no old result in it.
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return false;
  // Bullet needs an end point; a practical infinity keeps the float precision sane.
  const float distance = std::min(maxDistance, 1.0e5f);
  // The direction is normalised, so its length does not matter: (0,0,2) with a distance of 10 ends
  // 10 units away, not 20.
  const glm::vec3 end = origin + direction / length * distance;
  const bool seeTriggers = triggers == QueryTriggerInteraction::Collide ||
                           (triggers == QueryTriggerInteraction::UseGlobal && m_bQueriesHitTriggers);

  struct Callback : btCollisionWorld::ClosestRayResultCallback {
    Callback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
    uint32_t mask = 0;
    bool seeTriggers = true;
    int child = -1;
    // Replaces Bullet's group and mask test for the ray. Objects without a known tag have no owner
    // and are skipped.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      const GameObject* owner = nullptr;
      if (object->getUserIndex() == kBodyObject) {
        const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
        if (!body->detectCollisions()) return false;
        owner = &body->gameObject();
      } else if (object->getUserIndex() == kColliderObject) {
        const auto* collider = static_cast<const Collider*>(object->getUserPointer());
        // Only standalone objects need this test, since triggers are never part of a body's shape.
        if (collider->isTrigger() && !seeTriggers) return false;
        owner = &collider->gameObject();
      }
      // Layer 3 with mask 8 gives 8 >> 3 = 1, a match. The & 31 keeps the shift within the 32 bits
      // of the mask.
      return owner && ((mask >> (owner->layer() & 31)) & 1u);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
      // For a body, the ray test of its compound names the child in the triangle index.
      const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
      const btScalar fraction = ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
      // Bullet reports a hit here only when it is no farther than the closest so far, so the last
      // index stored belongs to the final hit. A plain shape gives -1, which ColliderOf resolves
      // for a body with one collider.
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
  // The fraction runs along the shortened ray, so it is scaled by the clamped distance and not by
  // maxDistance: with no practical limit, 0.0001 of 100000 is 10 units.
  hit.distance = callback.m_closestHitFraction * distance;
  return true;
}

}  // namespace engine
