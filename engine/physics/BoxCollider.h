/*
 * A box-shaped collider that holds only its unscaled full edge lengths and leaves registration and
 * rebuilding to Collider.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
  const glm::vec3& size() const { return m_Size; }
  void SetSize(const glm::vec3& size);

protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

private:
  glm::vec3 m_Size{1.0f};
};

}  // namespace engine
