#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles) {
  m_Vertices = std::move(vertices);
  m_Triangles = std::move(triangles);
  // Drop a trailing partial triangle and any index outside the vertex list.
  m_Triangles.resize(m_Triangles.size() / 3 * 3);
  for (int index : m_Triangles)
    if (index < 0 || index >= static_cast<int>(m_Vertices.size())) {
      m_Triangles.clear();
      break;
    }
  Refresh();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale) const {
  if (m_Triangles.empty()) return nullptr;
  // The shape keeps pointing at our arrays; they live as long as the collider.
  btIndexedMesh mesh;
  mesh.m_numTriangles = static_cast<int>(m_Triangles.size() / 3);
  mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m_Triangles.data());
  mesh.m_triangleIndexStride = 3 * sizeof(int);
  mesh.m_numVertices = static_cast<int>(m_Vertices.size());
  mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(m_Vertices.data());
  mesh.m_vertexStride = sizeof(glm::vec3);
  mesh.m_indexType = PHY_INTEGER;
  mesh.m_vertexType = PHY_FLOAT;
  auto data = std::make_unique<btTriangleIndexVertexArray>();
  data->addIndexedMesh(mesh, PHY_INTEGER);
  auto shape = std::make_unique<btBvhTriangleMeshShape>(data.get(), true);
  shape->setLocalScaling(btVector3(scale.x, scale.y, scale.z));
  m_MeshData = std::move(data);
  return shape;
}

void MeshCollider::Rescale(btCollisionShape& shape, const glm::vec3&, const glm::vec3& scale) const {
  // The mesh keeps its own vertices; its scaling is the object's scale itself.
  shape.setLocalScaling(btVector3(scale.x, scale.y, scale.z));
}

}  // namespace engine
