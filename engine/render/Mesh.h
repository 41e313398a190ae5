#pragma once
// Triangles with positions and optional normals, texture coordinates and vertex
// colours. Built-in primitives, or filled at run time (danger areas, walls); changes
// go to the GPU on the next draw. Front faces wind clockwise as seen by the camera.
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class PrimitiveType { Plane, Cube, Sphere, Capsule, Quad };

// How finely a sphere or capsule is cut: latitude rings from pole to pole (even, so a
// capsule splits at its equator) and segments round it. The plain primitives are cut
// at the default; distant characters are built of coarser ones.
struct RoundDetail {
  int rings = 10;
  int segments = 16;
  bool operator==(const RoundDetail&) const = default;
};

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
};

class Mesh {
public:
  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  // Plane: 10 x 10 on XZ facing up; Cube: 1 unit; Sphere: diameter 1; Capsule:
  // height 2, radius 0.5, along Y; Quad: 1 x 1 on XY facing -Z.
  static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
  // One shared copy per kind, for renderers that do not change it.
  static std::shared_ptr<Mesh> GetPrimitive(PrimitiveType type);
  // A sphere or capsule at that detail (rings at least 2 and even, segments at least 3),
  // one shared copy per kind and detail; other kinds ignore the detail.
  static std::shared_ptr<Mesh> GetPrimitive(PrimitiveType type, RoundDetail detail);

  // A copy of the data, with GL objects of its own made on its first draw (a shared
  // mesh that one user is about to change).
  std::shared_ptr<Mesh> Clone() const;
  void Clear();
  const std::vector<glm::vec3>& vertices() const { return m_Vertices; }
  const std::vector<glm::vec3>& normals() const { return m_Normals; }
  const std::vector<glm::vec2>& uv() const { return m_UV; }
  const std::vector<Color>& colors() const { return m_Colors; }
  // Every triangle set, one after another.
  const std::vector<uint32_t>& triangles() const { return m_Triangles; }
  int vertexCount() const { return static_cast<int>(m_Vertices.size()); }

  void SetVertices(std::vector<glm::vec3> vertices);
  void SetNormals(std::vector<glm::vec3> normals);
  void SetUVs(std::vector<glm::vec2> uv);
  void SetColors(std::vector<Color> colors);
  // Indices out of range are dropped with their triangle (and logged), so a bad
  // list cannot read past the vertices on the GPU. Without a sub-mesh the list
  // becomes the only one; with one, that triangle set (kits and bodies draw each
  // set with its own material).
  void SetTriangles(const std::vector<int>& triangles, int subMesh = -1);
  void SetTriangles(std::vector<uint32_t> triangles, int subMesh = -1);
  int subMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
  void SetSubMeshCount(int count);
  const std::vector<uint32_t>& GetTriangles(int subMesh) const;
  // Where a set lies in the index buffer, in indices.
  struct Range {
    int offset = 0, count = 0;
  };
  Range subMeshRange(int subMesh) const;
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const { return m_Bounds; }
  // Bounds of one's own: a mesh its shader places elsewhere (a full-screen pass) says
  // where it is seen, so the cameras' culling keeps it. A later change of the
  // vertices recalculates them.
  void SetBounds(const Bounds& bounds) { m_Bounds = bounds; }

  // Binds the vertex array, uploading changes first; returns the index count, 0
  // when there is nothing to draw or no context.
  int Bind();

private:
  std::vector<glm::vec3> m_Vertices, m_Normals;
  std::vector<glm::vec2> m_UV;
  std::vector<Color> m_Colors;
  std::vector<std::vector<uint32_t>> m_SubMeshes{1};
  std::vector<uint32_t> m_Triangles;  // the sets joined
  std::vector<Range> m_Ranges{1};
  Bounds m_Bounds;
  void JoinSubMeshes();
  uint32_t m_VertexArray = 0, m_VertexBuffer = 0, m_IndexBuffer = 0;
  int m_Generation = -1;
  bool m_bDirty = true;
};

}  // namespace engine
