/*
 * Wraps a Bullet body that exists for the component's whole life, while membership of the physics
 * world comes and goes with enabling. Property setters store a field and mostly let
 * ApplyMassAndFlags rebuild Bullet's settings from the fields, so those calls can come in any
 * order. Velocities and forces go straight to Bullet and wake the body, and kinematic bodies
 * ignore them. Poses are converted between the object's origin and Bullet's, which lie
 * m_ShapeOffset apart.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

// There is no motion state, so poses are read and written on the body directly. m_Compound is
// declared before m_Body and so outlives it on destruction.
Rigidbody::Rigidbody() : m_Compound(std::make_unique<btCompoundShape>()) {
  btRigidBody::btRigidBodyConstructionInfo info(m_fMass, nullptr, m_Compound.get(), btVector3(1, 1, 1));
  info.m_friction = 0.6f;
  m_Body = std::make_unique<btRigidBody>(info);
  ApplyMassAndFlags();
}

Rigidbody::~Rigidbody() {
  // The world must let go of the body before m_Body is freed.
  if (m_World) m_World->Unregister(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current(); world && !m_World) world->Register(*this);
}

void Rigidbody::OnDisable() {
  if (m_World) m_World->Unregister(*this);
}

// Derives mass, inertia, gravity, damping and axis locks from the fields. It can be repeated
// freely, since nothing accumulates.
void Rigidbody::ApplyMassAndFlags() {
  btRigidBody& body = *m_Body;
  int flags = body.getCollisionFlags();
  if (m_bKinematic) {
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Zero mass means contacts cannot push the body; the velocities are cleared so none is left
    // over from its dynamic time.
    body.setMassProps(0.0f, btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    btVector3 inertia(1, 1, 1);
    const float mass = std::max(m_fMass, 1.0e-4f);
    if (body.getCollisionShape() != m_Compound.get() || m_Compound->getNumChildShapes() > 0)
      body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    else
      inertia = btVector3(1, 1, 1) * (0.4f * mass * 0.25f);  // a ball of half a metre
    // With a floor of 0.3, an inertia of (0.1, 1, 1) becomes (0.3, 1, 1). Fractions above 1 count
    // as 1, which makes all three equal.
    if (m_fInertiaFloor > 0.0f) {
      const btScalar least = inertia[inertia.maxAxis()] * std::min(m_fInertiaFloor, 1.0f);
      for (int i = 0; i < 3; ++i) inertia[i] = std::max(inertia[i], least);
    }
    body.setMassProps(mass, inertia);
    // Must be forced: Bullet's setActivationState leaves DISABLE_DEACTIVATION in place, and the
    // body could never sleep again.
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
  }
  const glm::vec3 gravity = m_World ? m_World->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
  if (m_bUseGravity && !m_bKinematic) {
    // Bullet gives a dynamic body the world's gravity whenever it is added, unless this flag is
    // set. Without it, a Refilter would switch gravity back on. Gravity is set after the mass
    // because Bullet stores it as a force.
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBt(gravity));
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  // Drag is per second; Bullet's damping is the fraction kept over one second.
  body.setDamping(1.0f - std::exp(-std::max(m_fDrag, 0.0f)), 1.0f - std::exp(-std::max(m_fAngularDrag, 0.0f)));
  // A factor of 0 locks an axis and 1 frees it: FreezeRotationY alone gives an angular factor of
  // (1, 0, 1).
  auto axis = [this](uint32_t flag) { return (m_Constraints & flag) ? 0.0f : 1.0f; };
  body.setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX), axis(RigidbodyConstraints::FreezePositionY),
                                 axis(RigidbodyConstraints::FreezePositionZ)));
  body.setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX), axis(RigidbodyConstraints::FreezeRotationY),
                                  axis(RigidbodyConstraints::FreezeRotationZ)));
  // setMassProps changes only the local inertia; this brings the world-space tensor into line with
  // it.
  body.updateInertiaTensor();
}

void Rigidbody::SetMass(float mass) {
  m_fMass = std::max(mass, 1.0e-4f);
  ApplyMassAndFlags();
}

void Rigidbody::SetDrag(float drag) {
  m_fDrag = drag;
  ApplyMassAndFlags();
}

void Rigidbody::SetAngularDrag(float drag) {
  m_fAngularDrag = drag;
  ApplyMassAndFlags();
}

void Rigidbody::SetUseGravity(bool use) {
  m_bUseGravity = use;
  ApplyMassAndFlags();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (m_bKinematic == kinematic) return;
  m_bKinematic = kinematic;
  // Comes before Refilter, so the body is added back with its new flags and mass.
  ApplyMassAndFlags();
  // What the body may touch depends on it being kinematic.
  if (m_World) m_World->Refilter(*m_Body);
}

void Rigidbody::SetDetectCollisions(bool detect) {
  if (m_bDetectCollisions == detect) return;
  m_bDetectCollisions = detect;
  // The flag is only consulted when pairs are tested, so existing pairs have to be found again.
  if (m_World) m_World->Refilter(*m_Body);
}

void Rigidbody::SetContinuousRadius(float radius) {
  m_fContinuousRadius = std::max(radius, 0.0f);
  // The radius doubles as the distance threshold: at 0.1 and a step of 0.02 s, sweeping starts
  // above 5 m/s.
  m_Body->setCcdMotionThreshold(m_fContinuousRadius);
  m_Body->setCcdSweptSphereRadius(m_fContinuousRadius);
}

void Rigidbody::SetInertiaFloor(float fraction) {
  m_fInertiaFloor = std::max(fraction, 0.0f);
  ApplyMassAndFlags();
}

void Rigidbody::SetConstraints(uint32_t constraints) {
  m_Constraints = constraints;
  ApplyMassAndFlags();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  SetConstraints(freeze ? (m_Constraints | RigidbodyConstraints::FreezeRotation)
                        : (m_Constraints & ~RigidbodyConstraints::FreezeRotation));
}

glm::vec3 Rigidbody::velocity() const { return ToGlm(m_Body->getLinearVelocity()); }

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (m_bKinematic) return;
  m_Body->setLinearVelocity(ToBt(velocity));
  // A sleeping body would otherwise not move despite its new velocity.
  m_Body->activate();
}

glm::vec3 Rigidbody::angularVelocity() const { return ToGlm(m_Body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  if (m_bKinematic) return;
  m_Body->setAngularVelocity(ToBt(velocity));
  m_Body->activate();
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
  // Bullet expects an offset from the centre of mass in world axes, despite the call's name, so it
  // is not rotated.
  return ToGlm(m_Body->getVelocityInLocalPoint(ToBt(worldPoint) - m_Body->getCenterOfMassPosition()));
}

// PositionAt is the inverse. With offset (0, 1, 0) and no rotation, an object at height 5 has its
// Bullet origin at 6.
btTransform Rigidbody::BodyPose(const glm::vec3& position, const glm::quat& rotation) const {
  return ToBt(position + rotation * m_ShapeOffset, rotation);
}

glm::vec3 Rigidbody::position() const { return PositionAt(rotation()); }

glm::vec3 Rigidbody::PositionAt(const glm::quat& rotation) const {
  return ToGlm(m_Body->getWorldTransform().getOrigin()) - rotation * m_ShapeOffset;
}
glm::vec3 Rigidbody::worldCenterOfMass() const { return ToGlm(m_Body->getCenterOfMassPosition()); }

glm::quat Rigidbody::rotation() const { return ToGlm(m_Body->getWorldTransform().getRotation()); }

void Rigidbody::ApplyForce(const glm::vec3& force, const glm::vec3* worldPoint, ForceMode mode) {
  if (m_bKinematic) return;
  btRigidBody& body = *m_Body;
  // Without a point the arm is zero, so the force causes no turning.
  const btVector3 arm = worldPoint ? ToBt(*worldPoint) - body.getCenterOfMassPosition() : btVector3(0, 0, 0);
  switch (mode) {
    case ForceMode::Force: body.applyForce(ToBt(force), arm); break;
    // Multiplying by the mass cancels Bullet's division: an acceleration of 10 on a mass of 2 is a
    // force of 20.
    case ForceMode::Acceleration: body.applyForce(ToBt(force * m_fMass), arm); break;
    case ForceMode::Impulse: body.applyImpulse(ToBt(force), arm); break;
    case ForceMode::VelocityChange: body.applyImpulse(ToBt(force * m_fMass), arm); break;
  }
  body.activate();
}

void Rigidbody::ApplyTorque(const glm::vec3& torque, ForceMode mode) {
  if (m_bKinematic) return;
  btRigidBody& body = *m_Body;
  switch (mode) {
    case ForceMode::Force: body.applyTorque(ToBt(torque)); break;
    case ForceMode::Impulse: body.applyTorqueImpulse(ToBt(torque)); break;
    // These two ignore the inertia: they change the angular velocity directly.
    case ForceMode::Acceleration:
      // One step's worth of change: 10 rad/s² over 0.02 s adds 0.2 rad/s. The angular factor is
      // applied by hand because setAngularVelocity does not apply it, unlike applyTorque.
      body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque * Time::fixedDeltaTime()) * body.getAngularFactor());
      break;
    case ForceMode::VelocityChange:
      body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque) * body.getAngularFactor());
      break;
  }
  body.activate();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) { ApplyForce(force, nullptr, mode); }

void Rigidbody::AddRelativeForce(const glm::vec3& localForce, ForceMode mode) {
  ApplyForce(rotation() * localForce, nullptr, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) { ApplyTorque(torque, mode); }

void Rigidbody::AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode) {
  ApplyTorque(rotation() * localTorque, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
  ApplyForce(force, &worldPoint, mode);
}

// Only records the target, so the last call before a step wins.
void Rigidbody::MovePosition(const glm::vec3& position) {
  m_bHasMovePosition = true;
  m_MovePosition = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
  m_bHasMoveRotation = true;
  m_MoveRotation = glm::normalize(rotation);
}

void Rigidbody::Teleport(const glm::vec3& position, const glm::quat& rotation) {
  Transform& t = transform();
  t.SetPositionAndRotation(position, rotation);
  // Recorded so that this move does not show up later as a difference between transform and body.
  m_SyncedPosition = t.position();
  m_SyncedRotation = t.rotation();
  // A pending move would pull the body away from its new pose in the next step.
  m_bHasMovePosition = m_bHasMoveRotation = false;
  m_Body->setCenterOfMassTransform(BodyPose(m_SyncedPosition, m_SyncedRotation));
  if (m_World) m_Body->activate();
}

void Rigidbody::Sleep() {
  if (m_bKinematic) return;
  // Velocity is cleared first, so the body does not resume its old motion on waking.
  m_Body->setLinearVelocity(btVector3(0, 0, 0));
  m_Body->setAngularVelocity(btVector3(0, 0, 0));
  m_Body->setActivationState(ISLAND_SLEEPING);
}

// Forced, because a plain activate skips static and kinematic objects.
void Rigidbody::WakeUp() { m_Body->activate(true); }

bool Rigidbody::IsSleeping() const { return m_Body->getActivationState() == ISLAND_SLEEPING; }

}  // namespace engine
