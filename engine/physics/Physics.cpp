/*
 * Forwards static physics calls to the current PhysicsWorld, which is looked up on every call and
 * holds the settings. Without a world, each getter returns a fixed fallback and a setter's value
 * is dropped, not kept for a world made later.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

glm::vec3 Physics::gravity() {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const glm::vec3& gravity) {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetGravity(gravity);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggerInteraction triggers) {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) {
    // Cleared so that a caller reusing the same hit does not read an earlier result.
    hit = RaycastHit{};
    return false;
  }
  return world->Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
  // For callers that need only yes or no; the hit details are thrown away.
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsWorld* world = PhysicsWorld::Current();
  // Without a world no layer pair counts as ignored.
  return world && world->GetIgnoreLayerCollision(layerA, layerB);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->IgnoreCollision(a, b, ignore);
}

bool Physics::queriesHitTriggers() {
  PhysicsWorld* world = PhysicsWorld::Current();
  // Reads as true without a world, even after SetQueriesHitTriggers(false).
  return !world || world->queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetQueriesHitTriggers(hit);
}

}  // namespace engine
