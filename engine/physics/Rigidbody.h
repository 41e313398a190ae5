#pragma once
// A body the physics world moves: dynamic (forces, gravity, contacts) or kinematic
// (moved by the game, pushes dynamic bodies). Its solid colliders on the same object
// make up its shape. The body's origin is the object's origin.
#include "engine/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class btCompoundShape;
class btRigidBody;
class btTransform;

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes the solver may not move or turn the body along.
namespace RigidbodyConstraints {
constexpr uint32_t None = 0;
constexpr uint32_t FreezePositionX = 1u << 1, FreezePositionY = 1u << 2, FreezePositionZ = 1u << 3;
constexpr uint32_t FreezeRotationX = 1u << 4, FreezeRotationY = 1u << 5, FreezeRotationZ = 1u << 6;
constexpr uint32_t FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
constexpr uint32_t FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
constexpr uint32_t FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

class Rigidbody : public Component {
public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return m_fMass; }
  void SetMass(float mass);
  // Linear and angular damping, as fractions of velocity lost per second.
  float drag() const { return m_fDrag; }
  void SetDrag(float drag);
  float angularDrag() const { return m_fAngularDrag; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return m_bUseGravity; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return m_bKinematic; }
  void SetKinematic(bool kinematic);
  // Off: the body still moves but touches nothing, triggers included.
  bool detectCollisions() const { return m_bDetectCollisions; }
  void SetDetectCollisions(bool detect);
  // Continuous collision: a body that moves further than this in a step is swept
  // there as a ball of this radius, so a thin fast body cannot pass through thin
  // ground. 0 (the default) is off.
  float continuousRadius() const { return m_fContinuousRadius; }
  void SetContinuousRadius(float radius);
  // Each principal moment of inertia at least this fraction of the largest. A thin
  // capsule barely resists turning about its length, and joint corrections spin it
  // there; 0 (the default) keeps the shape's own inertia.
  float inertiaFloor() const { return m_fInertiaFloor; }
  void SetInertiaFloor(float fraction);
  uint32_t constraints() const { return m_Constraints; }
  void SetConstraints(uint32_t constraints);
  bool freezeRotation() const { return (m_Constraints & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation; }
  void SetFreezeRotation(bool freeze);

  // World velocity (m/s) and angular velocity (radians/s).
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);
  glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;

  // The body's own pose (the transform follows it after each step).
  glm::vec3 position() const;
  glm::quat rotation() const;
  // The point velocities refer to, in the object's space and in the world.
  const glm::vec3& centerOfMass() const { return m_ShapeOffset; }
  glm::vec3 worldCenterOfMass() const;

  // Force and torque act over the next step; impulses and velocity changes at once.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);

  // Moves the body to this pose during the next step: a kinematic body sweeps there
  // (pushing what is in the way), a dynamic one is placed there keeping its velocity.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);
  // Puts the body and its object at this pose at once, keeping the velocity.
  void Teleport(const glm::vec3& position, const glm::quat& rotation);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

  const std::vector<Collider*>& colliders() const { return m_Colliders; }

private:
  friend class PhysicsWorld;
  friend class CharacterJoint;
  friend class Collider;

  void ApplyMassAndFlags();
  // Bullet's pose of the body for an object pose: a lone collider's centre is the
  // body's origin, which spares Bullet a compound shape for the usual case.
  btTransform BodyPose(const glm::vec3& position, const glm::quat& rotation) const;
  // position() for the body's rotation() already read (Bullet keeps a matrix: the
  // rotation is worked out of it on every read).
  glm::vec3 PositionAt(const glm::quat& rotation) const;
  void ApplyForce(const glm::vec3& force, const glm::vec3* worldPoint, ForceMode mode);
  void ApplyTorque(const glm::vec3& torque, ForceMode mode);

  PhysicsWorld* m_World = nullptr;  // set while registered
  float m_fMass = 1.0f;
  float m_fDrag = 0.0f;
  float m_fAngularDrag = 0.05f;
  float m_fContinuousRadius = 0.0f;
  float m_fInertiaFloor = 0.0f;
  bool m_bUseGravity = true;
  bool m_bKinematic = false;
  bool m_bDetectCollisions = true;
  uint32_t m_Constraints = RigidbodyConstraints::None;

  std::unique_ptr<btCompoundShape> m_Compound;
  std::unique_ptr<btRigidBody> m_Body;
  std::vector<Collider*> m_Colliders;  // children of the compound, in index order
  glm::vec3 m_ShapeOffset{0.0f};  // the body's origin in the object's space

  bool m_bHasMovePosition = false, m_bHasMoveRotation = false;
  glm::vec3 m_MovePosition{0.0f};
  glm::quat m_MoveRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_PreStepVelocity{0.0f};
  // Pose last written to or read from the transform: a difference is a teleport.
  glm::vec3 m_SyncedPosition{0.0f};
  glm::quat m_SyncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
  int m_CachedLayer = 0;
};

}  // namespace engine
