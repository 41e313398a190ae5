#pragma once
// A collider from a triangle mesh built at run time (danger areas). It never joins
// a moving body: use it static or as a trigger.
#include "engine/physics/Collider.h"

#include <vector>

class btTriangleIndexVertexArray;

namespace engine {

class MeshCollider : public Collider {
public:
  MeshCollider();
  ~MeshCollider() override;

  // Vertices in the object's local space; three indices per triangle.
  void SetMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles);
  const std::vector<glm::vec3>& vertices() const { return m_Vertices; }
  const std::vector<int>& triangles() const { return m_Triangles; }

protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  bool CanJoinBody() const override { return false; }
  void Rescale(btCollisionShape& shape, const glm::vec3& built, const glm::vec3& scale) const override;

private:
  std::vector<glm::vec3> m_Vertices;
  std::vector<int> m_Triangles;
  mutable std::unique_ptr<btTriangleIndexVertexArray> m_MeshData;  // referenced by the shape
};

}  // namespace engine
