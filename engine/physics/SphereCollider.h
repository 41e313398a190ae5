/*
 * Holds an unscaled radius and supplies the matching sphere by overriding CreateShape, which
 * receives the scale.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
  float radius() const { return m_fRadius; }
  void SetRadius(float radius);

protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

private:
  float m_fRadius = 0.5f;
};

}  // namespace engine
