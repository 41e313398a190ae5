/*
 * Builds a Bullet capsule along one of three local axes from a radius, a whole height and the
 * object's scale; each setter stores its value and has Refresh rebuild the shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  m_fRadius = radius;
  Refresh();
}

void CapsuleCollider::SetHeight(float height) {
  m_fHeight = height;
  Refresh();
}

void CapsuleCollider::SetDirection(int axis) {
  m_iDirection = std::clamp(axis, 0, 2);
  Refresh();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  const float along = s[m_iDirection];
  // The larger of the two cross scales widens the round section. With radius 0.5, height 2, axis Y
  // and scale (1, 3, 2), the radius is 1 and the cylinder 2 * 3 - 2 = 4.
  const float across = m_iDirection == 0 ? std::max(s.y, s.z) : m_iDirection == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  const float radius = m_fRadius * across;
  // A capsule shorter than its two caps is a sphere.
  const float cylinder = std::max(0.0f, m_fHeight * along - 2.0f * radius);
  switch (m_iDirection) {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default: return std::make_unique<btCapsuleShape>(radius, cylinder);
  }
}

}  // namespace engine
