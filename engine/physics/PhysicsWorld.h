#pragma once
// The physics world as an engine module: one Bullet step per fixed step, after
// FixedUpdate, then the trigger and collision callbacks of that step. Layers, the
// layer collision matrix and ignored pairs decide what may touch.
#include "engine/Module.h"
#include "engine/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct btBroadphaseProxy;
class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {

class CharacterJoint;
class Collider;
class Rigidbody;

class PhysicsWorld final : public Module {
public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The world of the running engine, or null when none was installed.
  static PhysicsWorld* Current();

  void OnPhysicsStep(float fixedDeltaTime) override;

  glm::vec3 gravity() const { return m_Gravity; }
  void SetGravity(const glm::vec3& gravity);

  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

  // Whether queries see triggers when the caller leaves it to the world.
  bool queriesHitTriggers() const { return m_bQueriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { m_bQueriesHitTriggers = hit; }

  // Closest hit along the ray within maxDistance on the layers of the mask.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
               LayerMask mask = LayerMask::kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  size_t bodyCount() const { return m_Bodies.size(); }
  size_t colliderCount() const { return m_Colliders.size(); }

private:
  friend class Collider;
  friend class Rigidbody;
  friend class CharacterJoint;
  struct Internals;
  struct Pair;

  // Components enter the world when enabled and leave it when disabled or destroyed.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Register(CharacterJoint& joint);
  void Unregister(CharacterJoint& joint);

  void AttachToBody(Collider& collider, Rigidbody& body);
  void DetachFromBody(Collider& collider);
  void MakeStandalone(Collider& collider);
  void RebuildBodyShape(Rigidbody& body);
  // Re-enters an object so its broadphase pairs are filtered again.
  void Refilter(btCollisionObject& object);
  void RefilterAll();
  void RefreshJoints(Rigidbody& body);
  void ForgetPairsOf(const Collider& collider);
  btCollisionObject* ObjectOf(const Collider& collider) const;

  void FollowScale(Collider& collider);
  void SyncBeforeStep();
  void SyncAfterStep();
  void ReportContacts();

  bool ShouldCollide(const btCollisionObject& a, const btCollisionObject& b) const;
  // The collider of a collision object (for a body, the child shape at that index).
  Collider* ColliderOf(const btCollisionObject& object, int childIndex) const;
  Rigidbody* BodyOf(const btCollisionObject& object) const;

  std::unique_ptr<Internals> m_Bt;
  glm::vec3 m_Gravity{0.0f, -9.81f, 0.0f};
  std::array<uint32_t, LayerMask::kLayerCount> m_LayerCollides;
  bool m_bQueriesHitTriggers = true;

  std::vector<Rigidbody*> m_Bodies;  // registration order keeps steps repeatable
  std::vector<Collider*> m_Colliders;
  std::vector<CharacterJoint*> m_Joints;
  std::vector<Pair> m_Pairs;  // touching last step, sorted by key
  std::vector<Pair> m_Current;  // scratch for this step
  std::vector<Pair> m_Found;  // this step's, in manifold order
  std::vector<std::pair<uint64_t, uint32_t>> m_FoundOrder;  // key and index into m_Found
};

}  // namespace engine
