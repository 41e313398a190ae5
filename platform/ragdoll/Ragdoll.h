#pragma once
// The active ragdoll of one character: a capsule body ("muscle") on each of its main
// bones, jointed like the skeleton. While pinned the muscles follow the animated
// bones; unpinned they fall under physics and the bones follow them. The muscles
// live flat under this object (the ragdoll root, named "Ragdoll"), beside the
// character rather than under it, so moving the character does not drag them.
#include "engine/Component.h"
#include "platform/ragdoll/RagdollDefinition.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace engine {
class CapsuleCollider;
class CharacterJoint;
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace platform {

class PropHolder;
class PuppetBehaviour;

enum class RagdollMode { Active, Disabled };

struct RagdollMuscle {
  engine::Transform* bone = nullptr;  // the animated bone it follows while pinned
  engine::GameObject* object = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::CapsuleCollider* collider = nullptr;
  engine::CharacterJoint* joint = nullptr;  // none on the root muscle
  int parent = -1;
};

class Ragdoll : public engine::Component {
public:
  static constexpr const char* kRootName = "Ragdoll";

  // Builds the muscles for the bones below `character`, the behaviour that knocks it
  // down and the prop holder. False (and nothing built) when a bone is missing.
  bool Setup(engine::Transform& character, const RagdollDefinition& definition);

  RagdollMode mode() const { return m_Mode; }
  // Disabled, the muscles leave the physics world and the bones are only animated.
  void SetMode(RagdollMode mode);
  bool angularLimits() const { return m_bAngularLimits; }
  void SetAngularLimits(bool on);
  bool internalCollisions() const { return m_bInternalCollisions; }
  void SetInternalCollisions(bool on);
  // The layer of the muscle objects.
  void SetMuscleLayer(int layer);

  const std::vector<RagdollMuscle>& muscles() const { return m_Muscles; }
  const RagdollMuscle* GetMuscle(std::string_view bone) const;
  engine::Transform* character() const { return m_Character; }
  PuppetBehaviour* behaviour() const { return m_Behaviour; }
  PropHolder* propHolder() const { return m_PropHolder; }
  // The props fall free.
  void ReleaseProps();

  // The game's character component that owns this ragdoll.
  engine::Component* owner() const { return m_Owner.get(); }
  void SetOwner(engine::Component* owner) { m_Owner = owner; }
  // Contacts between the muscles and this collider (the character's own body) are ignored.
  void IgnoreCollisionsWith(engine::Collider& collider);

  // Puts the character at this pose and the muscles on its bones, at rest.
  void Teleport(const glm::vec3& position, const glm::quat& rotation);
  // While pinned the muscles feel no gravity: the animation carries them. Pinned
  // again, the bones take back the pose they had when the body fell, for the
  // animation to carry on from.
  void SetPinned(bool pinned);
  // Drives each muscle to reach its target in one step: the blend by `weight` from
  // the poses of the last snapshot to the bones (weight 1: the bones).
  void DriveToBones(float step, float weight);
  void SnapshotMuscles();
  // Fallen: once every muscle has been slow for the rest definition's time, the body
  // sleeps (and stays so until something wakes it).
  void Settle(float step);
  bool IsAsleep() const;
  // Fastest muscle, in m/s.
  float MaxMuscleSpeed() const;
  bool IsProne() const;

  void LateUpdate() override;

private:
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  void ApplyInternalCollisions();
  void ApplyRestSettings();
  void PlaceMusclesOnBones();

  engine::Transform* m_Character = nullptr;
  std::vector<RagdollMuscle> m_Muscles;
  std::vector<Pose> m_Snapshot;
  std::vector<Pose> m_BonePoses;  // local poses of the bones when unpinned
  bool m_bPinned = true;
  RagdollRestDefinition m_Rest;
  float m_fSlowTime = 0.0f;
  RagdollMode m_Mode = RagdollMode::Active;
  bool m_bAngularLimits = false;
  bool m_bInternalCollisions = false;
  PuppetBehaviour* m_Behaviour = nullptr;
  PropHolder* m_PropHolder = nullptr;
  engine::Handle<engine::Component> m_Owner;
  glm::vec3 m_FrontAxis{0.0f, 0.0f, 1.0f};  // the character's front in the root muscle's space
};

}  // namespace platform
