/*
 * Passes hits and collisions to the ragdoll's behaviour with this muscle's index added. The
 * behaviour is asked for on every call, and without one the event is dropped.
 */
#include "platform/ragdoll/MuscleCollisionBroadcaster.h"

#include "platform/ragdoll/PuppetBehaviour.h"
#include "platform/ragdoll/Ragdoll.h"

namespace platform {

void MuscleCollisionBroadcaster::Hit(float unPin, const glm::vec3& force, const glm::vec3& position) {
  if (PuppetBehaviour* behaviour = m_Ragdoll->behaviour()) behaviour->OnMuscleHit(m_iMuscle, unPin, force, position);
}

void MuscleCollisionBroadcaster::OnCollisionEnter(const engine::Collision& collision) {
  if (PuppetBehaviour* behaviour = m_Ragdoll->behaviour()) behaviour->OnMuscleCollision(m_iMuscle, collision);
}

}  // namespace platform
