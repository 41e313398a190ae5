#pragma once
// A ball-and-socket joint with a twist limit about its axis and two swing limits,
// joining this object's body to a connected body (a ragdoll's bone to its parent).
// The joint frame is taken from the poses at the first build and kept afterwards,
// so switching a ragdoll off and on again keeps its limits where they were.
#include "engine/Component.h"
#include "engine/Object.h"

#include <glm/glm.hpp>

#include <memory>

class btConeTwistConstraint;
class btDiscreteDynamicsWorld;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class CharacterJoint : public Component {
public:
  CharacterJoint();
  ~CharacterJoint() override;

  Rigidbody* connectedBody() const { return m_ConnectedBody.get(); }
  void SetConnectedBody(Rigidbody* body);
  // In this object's local space.
  const glm::vec3& anchor() const { return m_Anchor; }
  void SetAnchor(const glm::vec3& anchor) { m_Anchor = anchor; }
  const glm::vec3& axis() const { return m_Axis; }
  void SetAxis(const glm::vec3& axis) { m_Axis = axis; }
  const glm::vec3& swingAxis() const { return m_SwingAxis; }
  void SetSwingAxis(const glm::vec3& axis) { m_SwingAxis = axis; }

  // Limits in degrees: twist about the axis (symmetric), swing 1 about the swing
  // axis, swing 2 about the third axis.
  void SetLimits(float twist, float swing1, float swing2);
  float twistLimit() const { return m_fTwist; }
  float swing1Limit() const { return m_fSwing1; }
  float swing2Limit() const { return m_fSwing2; }
  // Off, the bones turn almost freely (a limp ragdoll).
  bool limitsEnabled() const { return m_bLimits; }
  void SetLimitsEnabled(bool enabled);

  void OnEnable() override;
  void OnDisable() override;

private:
  friend class PhysicsWorld;
  bool InvolvesBody(const Rigidbody& body) const;
  void TryBuild(btDiscreteDynamicsWorld& world);
  void RemoveFrom(btDiscreteDynamicsWorld& world);
  void ApplyLimits();

  PhysicsWorld* m_World = nullptr;
  Handle<Rigidbody> m_ConnectedBody;
  glm::vec3 m_Anchor{0.0f};
  glm::vec3 m_Axis{1.0f, 0.0f, 0.0f};
  glm::vec3 m_SwingAxis{0.0f, 1.0f, 0.0f};
  float m_fTwist = 20.0f, m_fSwing1 = 40.0f, m_fSwing2 = 40.0f;
  bool m_bLimits = true;
  bool m_bHasFrames = false;
  glm::vec3 m_FrameAOrigin{0.0f}, m_FrameBOrigin{0.0f};
  glm::quat m_FrameARotation{1.0f, 0.0f, 0.0f, 0.0f}, m_FrameBRotation{1.0f, 0.0f, 0.0f, 0.0f};
  std::unique_ptr<btConeTwistConstraint> m_Constraint;
};

}  // namespace engine
