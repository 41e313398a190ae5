#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
  float radius() const { return m_fRadius; }
  void SetRadius(float radius);
  // Whole height, caps included.
  float height() const { return m_fHeight; }
  void SetHeight(float height);
  // Axis of the capsule: 0 X, 1 Y, 2 Z.
  int direction() const { return m_iDirection; }
  void SetDirection(int axis);

protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

private:
  float m_fRadius = 0.5f;
  float m_fHeight = 2.0f;
  int m_iDirection = 1;
};

}  // namespace engine
