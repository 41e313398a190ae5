/*
 * Ties two rigid bodies together with a Bullet cone-twist constraint while the component is
 * registered in a physics world. TryBuild makes the constraint once both bodies are in the same
 * world, and RemoveFrom takes it out again. The joint frames outlive the constraint, so a rebuild
 * reuses them until the connected body is changed. Limits may be set at any time: they are stored,
 * and reach Bullet at once or at the next build.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/Mathf.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {
// Free joints still keep a little cone: Bullet's cone solver is unstable near 180.
constexpr float kFreeSwing = 150.0f;
constexpr float kFreeTwist = 170.0f;
}  // namespace

CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint() {
  if (m_World) m_World->Unregister(*this);
}

void CharacterJoint::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current(); world && !m_World) world->Register(*this);
}

void CharacterJoint::OnDisable() {
  if (m_World) m_World->Unregister(*this);
}

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
  // Read before Unregister so that the joint returns to the same world; a joint in no world only
  // stores the body.
  PhysicsWorld* world = m_World;
  if (world) world->Unregister(*this);
  m_ConnectedBody = body;
  // The second frame is in the old body's space, so the next build must measure both again.
  m_bHasFrames = false;
  if (world) world->Register(*this);
}

void CharacterJoint::SetLimits(float twist, float swing1, float swing2) {
  m_fTwist = twist;
  m_fSwing1 = swing1;
  m_fSwing2 = swing2;
  ApplyLimits();
}

void CharacterJoint::SetLimitsEnabled(bool enabled) {
  m_bLimits = enabled;
  ApplyLimits();
}

void CharacterJoint::ApplyLimits() {
  if (!m_Constraint) return;
  const float twist = m_bLimits ? m_fTwist : kFreeTwist;
  const float swing1 = m_bLimits ? m_fSwing1 : kFreeSwing;
  const float swing2 = m_bLimits ? m_fSwing2 : kFreeSwing;
  // Bullet's frame: X twists, span 1 turns about Z, span 2 about Y (our swing axis).
  m_Constraint->setLimit(swing2 * Mathf::Deg2Rad, swing1 * Mathf::Deg2Rad, twist * Mathf::Deg2Rad);
}

bool CharacterJoint::InvolvesBody(const Rigidbody& body) const {
  return GetComponent<Rigidbody>() == &body || m_ConnectedBody.get() == &body;
}

void CharacterJoint::TryBuild(btDiscreteDynamicsWorld& world) {
  if (m_Constraint) return;
  Rigidbody* self = GetComponent<Rigidbody>();
  Rigidbody* other = m_ConnectedBody.get();
  // Nothing has been changed at this point, so a call made too early can simply be repeated.
  if (!self || !other || self == other || !self->m_World || other->m_World != self->m_World) return;
  // A new anchor or axis is read only here, so it has no effect while the frames are kept.
  if (!m_bHasFrames) {
    const glm::vec3 twist = glm::normalize(m_Axis);
    glm::vec3 swing = m_SwingAxis - twist * glm::dot(m_SwingAxis, twist);
    // A swing axis parallel to the twist leaves nothing after the projection. For twist and swing
    // both (0, 1, 0), X is taken instead of Y, and the next line makes the substitute
    // perpendicular too.
    if (glm::length(swing) < 1.0e-4f) swing = std::abs(twist.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    swing = glm::normalize(swing - twist * glm::dot(swing, twist));
    const glm::mat3 basis(twist, swing, glm::cross(twist, swing));
    m_FrameAOrigin = m_Anchor - self->m_ShapeOffset;  // in the body's space
    m_FrameARotation = glm::quat_cast(basis);
    // The connected body's frame is where the anchor sits now, in its own space.
    const btTransform frameA = ToBt(m_FrameAOrigin, m_FrameARotation);
    // With unrotated bodies, self at height 2, the other at height 1 and frame A at the origin,
    // frame B lands at (0, 1, 0).
    const btTransform frameB =
        other->m_Body->getWorldTransform().inverse() * self->m_Body->getWorldTransform() * frameA;
    m_FrameBOrigin = ToGlm(frameB.getOrigin());
    m_FrameBRotation = ToGlm(frameB.getRotation());
    m_bHasFrames = true;
  }
  m_Constraint = std::make_unique<btConeTwistConstraint>(*self->m_Body, *other->m_Body,
                                                         ToBt(m_FrameAOrigin, m_FrameARotation),
                                                         ToBt(m_FrameBOrigin, m_FrameBRotation));
  ApplyLimits();
  // True turns off collisions between the two joined bodies.
  world.addConstraint(m_Constraint.get(), true);
}

void CharacterJoint::RemoveFrom(btDiscreteDynamicsWorld& world) {
  // The world holds a plain pointer, so the constraint leaves it before being destroyed.
  world.removeConstraint(m_Constraint.get());
  m_Constraint.reset();
}

}  // namespace engine
