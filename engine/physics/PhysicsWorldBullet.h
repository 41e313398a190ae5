#pragma once
// The Bullet side of PhysicsWorld: the world's Bullet objects and the contact record,
// shared by the world's own source files (PhysicsWorld*.cpp) and nothing else.
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collision.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace physics_world {
// What a Bullet object stands for: a collider of its own, or a body of colliders.
inline constexpr int kColliderObject = 1;
inline constexpr int kBodyObject = 2;
inline constexpr size_t kMaxReportedContacts = 4;
}  // namespace physics_world

struct PhysicsWorld::Pair {
  uint64_t key = 0;
  Collider* a = nullptr;  // the lower instance id
  Collider* b = nullptr;
  bool trigger = false;
  glm::vec3 impulse{0.0f};  // on a
  glm::vec3 relativeVelocity{0.0f};  // a minus b
  std::array<ContactPoint, physics_world::kMaxReportedContacts> contacts{};  // normals towards a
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

  // Stands a point in for Bullet's own test where a trigger box holds a shape (see
  // PhysicsWorld_Contacts.cpp).
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& base, const btDispatcherInfo& info);

  btDefaultCollisionConfiguration config;
  Dispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
};

}  // namespace engine
