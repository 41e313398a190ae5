/*
 * Turns a full size and the object's scale into a Bullet box, rebuilt through Refresh when the
 * size changes.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
  m_Size = size;
  Refresh();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
  // Bullet takes half extents: size 2 at scale -3 gives 3.
  const glm::vec3 half = glm::abs(m_Size * scale) * 0.5f;
  return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}

}  // namespace engine
