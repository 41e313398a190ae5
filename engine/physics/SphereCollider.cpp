/*
 * Builds a Bullet sphere from the radius and scale, and calls Refresh when the radius changes.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

void SphereCollider::SetRadius(float radius) {
  m_fRadius = radius;
  Refresh();
}

// A sphere cannot stretch, so the largest axis counts: radius 0.5 at scale (1, -3, 2) gives 1.5.
std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  return std::make_unique<btSphereShape>(m_fRadius * std::max(s.x, std::max(s.y, s.z)));
}

}  // namespace engine
