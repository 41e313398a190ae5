/*
 * Reaches the hit object through its collider, giving null or an empty tag without one.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

const std::string& RaycastHit::tag() const {
  // Static, because a reference to it is returned.
  static const std::string none;
  return collider ? collider->gameObject().tag() : none;
}

}  // namespace engine
