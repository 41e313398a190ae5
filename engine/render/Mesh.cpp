/*
 * Keeps triangle meshes in CPU memory, builds the primitive shapes and uploads a mesh to OpenGL
 * when it is next bound. Setters replace whole streams and mark the mesh dirty; Bind then rebuilds
 * one interleaved buffer. Triangles live per sub-mesh, and JoinSubMeshes derives from them the
 * single index list and the ranges. Indices are checked against the vertices present at that
 * moment, so vertices have to be set before triangles.
 */
#include "engine/render/Mesh.h"

#include "engine/Log.h"
#include "engine/render/GraphicsDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Builds primitives; every triangle is wound clockwise seen from its outside.
struct Builder {
  std::vector<glm::vec3> v, n;
  std::vector<glm::vec2> uv;
  std::vector<uint32_t> t;

  uint32_t Add(const glm::vec3& p, const glm::vec3& normal, const glm::vec2& texcoord) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(texcoord);
    return static_cast<uint32_t>(v.size() - 1);
  }
  // Seen from the side `outward` points to, the triangle winds clockwise (left-handed).
  void Triangle(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
    // A cross product pointing against `outward` means the corners run the other way, so two are
    // swapped. With a (0,0,0), b (0,0,1), c (1,0,1) it is (0,1,0), so a face pointing up keeps its
    // order.
    if (glm::dot(glm::cross(v[b] - v[a], v[c] - v[a]), outward) < 0.0f) std::swap(b, c);
    t.insert(t.end(), {a, b, c});
  }
  // A grid on the patch origin + s*u + r*v, s and r in 0..1, facing `normal`.
  void Patch(const glm::vec3& origin, const glm::vec3& u, const glm::vec3& w, const glm::vec3& normal, int cells) {
    const uint32_t base = static_cast<uint32_t>(v.size());
    for (int r = 0; r <= cells; ++r)
      for (int s = 0; s <= cells; ++s) {
        const float fs = static_cast<float>(s) / cells, fr = static_cast<float>(r) / cells;
        Add(origin + u * fs + w * fr, normal, {fs, fr});
      }
    const uint32_t row = static_cast<uint32_t>(cells + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(cells); ++r)
      for (uint32_t s = 0; s < static_cast<uint32_t>(cells); ++s) {
        const uint32_t a = base + r * row + s;
        Triangle(a, a + row, a + row + 1, normal);
        Triangle(a, a + row + 1, a + 1, normal);
      }
  }
  // Latitude rings from the top pole down. A capsule repeats the equator ring and
  // moves the upper half up and the lower half down by half of `stretch`.
  void RoundBody(float radius, float stretch, int rings, int segments) {
    std::vector<std::pair<float, float>> bands;  // (polar angle, height offset)
    for (int r = 0; r <= rings; ++r) {
      const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
      if (stretch <= 0.0f) {
        bands.emplace_back(phi, 0.0f);
        continue;
      }
      // The equator passes both tests and is added twice: 10 rings give 12 bands, and the cells
      // between the two equators form the straight side. This needs an even ring count.
      if (2 * r <= rings) bands.emplace_back(phi, 0.5f * stretch);
      if (2 * r >= rings) bands.emplace_back(phi, -0.5f * stretch);
    }
    const uint32_t base = static_cast<uint32_t>(v.size());
    // One column more than segments: the first and last share a position but have u 0 and 1, so
    // the texture does not run backwards across the seam.
    const uint32_t columns = static_cast<uint32_t>(segments + 1);
    for (size_t i = 0; i < bands.size(); ++i) {
      const float ny = std::cos(bands[i].first), ring = std::sin(bands[i].first);
      for (int s = 0; s <= segments; ++s) {
        const float theta = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 normal(ring * std::cos(theta), ny, ring * std::sin(theta));
        Add(normal * radius + glm::vec3(0, bands[i].second, 0), normal,
            {static_cast<float>(s) / segments, 1.0f - static_cast<float>(i) / static_cast<float>(bands.size() - 1)});
      }
    }
    const uint32_t last = static_cast<uint32_t>(bands.size() - 1);
    for (uint32_t r = 0; r < last; ++r)
      for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        const uint32_t a = base + r * columns + s, b = a + columns;
        const glm::vec3 out = n[a] + n[b + 1];
        // At the top pole a and a + 1 coincide, at the bottom b and b + 1, so the skipped
        // triangles would have no area. A sphere of 10 rings and 16 segments has 320 - 32 = 288
        // triangles.
        if (r > 0) Triangle(a, b, a + 1, out);  // the pole bands have one triangle per cell
        if (r + 1 < last) Triangle(a + 1, b, b + 1, out);
      }
  }
  std::shared_ptr<Mesh> Finish() {
    auto mesh = std::make_shared<Mesh>();
    // Goes before SetTriangles, which would drop each index while the mesh has no vertices. The
    // arrays are moved out, so the Builder is used up after this.
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(t));
    return mesh;
  }
};

}  // namespace

Mesh::~Mesh() {
  // The names mean something only in the context they were made in; in a later one the same
  // numbers may belong to other objects, so they are just forgotten.
  if (m_Generation == GraphicsDevice::generation() && GraphicsDevice::isActive()) {
    if (m_VertexArray) glDeleteVertexArrays(1, &m_VertexArray);
    if (m_VertexBuffer) glDeleteBuffers(1, &m_VertexBuffer);
    if (m_IndexBuffer) glDeleteBuffers(1, &m_IndexBuffer);
  }
}

std::shared_ptr<Mesh> Mesh::Clone() const {
  // GL names, generation and the dirty flag keep their defaults, so the copy shares no buffers.
  // Bounds are copied, not recalculated, which keeps ones given through SetBounds.
  auto copy = std::make_shared<Mesh>();
  copy->m_Vertices = m_Vertices;
  copy->m_Normals = m_Normals;
  copy->m_UV = m_UV;
  copy->m_Colors = m_Colors;
  copy->m_SubMeshes = m_SubMeshes;
  copy->m_Triangles = m_Triangles;
  copy->m_Ranges = m_Ranges;
  copy->m_Bounds = m_Bounds;
  return copy;
}

namespace {
std::shared_ptr<Mesh> BuildPrimitive(PrimitiveType type, RoundDetail detail) {
  Builder b;
  switch (type) {
    case PrimitiveType::Plane:
      b.Patch({-5, 0, -5}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0}, 10);
      break;
    case PrimitiveType::Quad:
      b.Patch({-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 1);
      break;
    case PrimitiveType::Cube: {
      const std::array<glm::vec3, 6> normals = {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                                glm::vec3(0, -1, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)};
      for (const glm::vec3& normal : normals) {
        const glm::vec3 u = std::fabs(normal.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // Perpendicular to both, so u and w span the face. For normal (1,0,0), u is (0,1,0), w is
        // (0,0,-1) and the patch starts at (0.5,-0.5,0.5). Faces share no vertices, which keeps
        // the edges hard.
        const glm::vec3 w = glm::cross(u, normal);
        b.Patch(normal * 0.5f - u * 0.5f - w * 0.5f, u, w, normal, 1);
      }
      break;
    }
    case PrimitiveType::Sphere:
      b.RoundBody(0.5f, 0.0f, detail.rings, detail.segments);
      break;
    case PrimitiveType::Capsule:
      // Each end reaches the radius of 0.5 plus half the stretch of 1, so y runs from -1 to 1.
      b.RoundBody(0.5f, 1.0f, detail.rings, detail.segments);
      break;
  }
  auto mesh = b.Finish();
  mesh->RecalculateBounds();
  return mesh;
}

RoundDetail Sane(RoundDetail detail) {
  // Odd counts go up by one, 5 to 6; the maximum then lifts zero and negative counts to 2.
  detail.rings = std::max(2, detail.rings + detail.rings % 2);
  detail.segments = std::max(3, detail.segments);
  return detail;
}
}  // namespace

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) { return BuildPrimitive(type, RoundDetail{}); }

std::shared_ptr<Mesh> Mesh::GetPrimitive(PrimitiveType type) { return GetPrimitive(type, RoundDetail{}); }

std::shared_ptr<Mesh> Mesh::GetPrimitive(PrimitiveType type, RoundDetail detail) {
  const bool round = type == PrimitiveType::Sphere || type == PrimitiveType::Capsule;
  // Settled before the search, so requests that end in the same shape, such as 5 and 6 rings, find
  // one entry.
  detail = round ? Sane(detail) : RoundDetail{};
  struct Shared {
    PrimitiveType type;
    RoundDetail detail;
    std::shared_ptr<Mesh> mesh;
  };
  static auto& shared = *new std::vector<Shared>();  // kept to the end, with the context
  for (const Shared& s : shared)
    if (s.type == type && s.detail == detail) return s.mesh;
  shared.push_back({type, detail, BuildPrimitive(type, detail)});
  return shared.back().mesh;
}

void Mesh::Clear() {
  m_Vertices.clear();
  m_Normals.clear();
  m_UV.clear();
  m_Colors.clear();
  m_SubMeshes.assign(1, {});
  JoinSubMeshes();
  m_Bounds = {};
  m_bDirty = true;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
  m_Vertices = std::move(vertices);
  m_bDirty = true;
  RecalculateBounds();
}
void Mesh::SetNormals(std::vector<glm::vec3> normals) {
  m_Normals = std::move(normals);
  m_bDirty = true;
}
void Mesh::SetUVs(std::vector<glm::vec2> uv) {
  m_UV = std::move(uv);
  m_bDirty = true;
}
void Mesh::SetColors(std::vector<Color> colors) {
  m_Colors = std::move(colors);
  m_bDirty = true;
}

void Mesh::SetTriangles(const std::vector<int>& triangles, int subMesh) {
  std::vector<uint32_t> t;
  t.reserve(triangles.size());
  // A negative index becomes the largest value, which is never below the vertex count, so the
  // range test drops its triangle.
  for (int i : triangles) t.push_back(i < 0 ? UINT32_MAX : static_cast<uint32_t>(i));
  SetTriangles(std::move(t), subMesh);
}

void Mesh::SetSubMeshCount(int count) {
  m_SubMeshes.resize(static_cast<size_t>(std::max(1, count)));
  JoinSubMeshes();
}

const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
  static const std::vector<uint32_t> none;
  return subMesh >= 0 && subMesh < subMeshCount() ? m_SubMeshes[static_cast<size_t>(subMesh)] : none;
}

Mesh::Range Mesh::subMeshRange(int subMesh) const {
  return subMesh >= 0 && subMesh < subMeshCount() ? m_Ranges[static_cast<size_t>(subMesh)] : Range{};
}

void Mesh::JoinSubMeshes() {
  m_Triangles.clear();
  m_Ranges.clear();
  // Sets of 6 and 36 indices give the ranges {0, 6} and {6, 36}. Code that changes m_SubMeshes has
  // to call this, or drawing keeps the old list.
  for (const auto& set : m_SubMeshes) {
    m_Ranges.push_back({static_cast<int>(m_Triangles.size()), static_cast<int>(set.size())});
    m_Triangles.insert(m_Triangles.end(), set.begin(), set.end());
  }
  m_bDirty = true;
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles, int subMesh) {
  // 8 indices hold 2 whole triangles: 2 indices are cut off here, and one bad index among the
  // other 6 makes the logged count 5.
  const size_t whole = triangles.size() - triangles.size() % 3;
  const uint32_t n = static_cast<uint32_t>(m_Vertices.size());
  const auto inRange = [n](uint32_t index) { return index < n; };
  std::vector<uint32_t> kept;
  size_t dropped = triangles.size() - whole;
  if (dropped == 0 && std::all_of(triangles.begin(), triangles.end(), inRange)) {
    // The usual case: every triangle is kept as given.
    kept = std::move(triangles);
  } else {
    kept.reserve(whole);
    for (size_t i = 0; i < whole; i += 3) {
      if (inRange(triangles[i]) && inRange(triangles[i + 1]) && inRange(triangles[i + 2])) {
        kept.insert(kept.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
      } else {
        dropped += 3;
      }
    }
  }
  if (dropped) Log::Error("[Render] (SetTriangles) {0} indices dropped: out of range or not whole triangles", dropped);
  if (subMesh < 0) {
    m_SubMeshes.assign(1, std::move(kept));
  } else {
    if (subMesh >= subMeshCount()) m_SubMeshes.resize(static_cast<size_t>(subMesh) + 1);
    m_SubMeshes[static_cast<size_t>(subMesh)] = std::move(kept);
  }
  JoinSubMeshes();
}

void Mesh::RecalculateNormals() {
  std::vector<glm::vec3> normals(m_Vertices.size(), glm::vec3(0.0f));
  for (size_t i = 0; i + 2 < m_Triangles.size(); i += 3) {
    const glm::vec3& a = m_Vertices[m_Triangles[i]];
    const glm::vec3& b = m_Vertices[m_Triangles[i + 1]];
    const glm::vec3& c = m_Vertices[m_Triangles[i + 2]];
    // Left unnormalized: its length is twice the triangle's area, so large faces weigh more.
    // Vertices shared by triangles come out smooth, separate ones keep hard edges.
    const glm::vec3 face = glm::cross(b - a, c - a);  // outward for clockwise front faces
    for (size_t k = 0; k < 3; ++k) normals[m_Triangles[i + k]] += face;
  }
  for (glm::vec3& n : normals) {
    const float len = glm::length(n);
    // Vertices without a triangle, or with only zero-area ones, have length zero; dividing would
    // give NaN, so they point up.
    n = len > 0.0f ? n / len : glm::vec3(0, 1, 0);
  }
  SetNormals(std::move(normals));
}

void Mesh::RecalculateBounds() {
  if (m_Vertices.empty()) {
    m_Bounds = {};
    return;
  }
  // Starts from a real vertex; starting from zero would stretch the box to the origin. x from 2 to
  // 6 gives centre 4 and extent 2.
  glm::vec3 lo = m_Vertices.front(), hi = m_Vertices.front();
  for (const glm::vec3& p : m_Vertices) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  m_Bounds.center = (lo + hi) * 0.5f;
  m_Bounds.extents = (hi - lo) * 0.5f;
}

int Mesh::Bind() {
  // A dirty mesh without triangles stays dirty and is uploaded once it has some.
  if (!GraphicsDevice::isActive() || m_Triangles.empty()) return 0;
  if (m_Generation != GraphicsDevice::generation()) {
    // Names of an earlier generation are dropped without deleting, and the upload is forced
    // because the new buffers are empty.
    m_VertexArray = m_VertexBuffer = m_IndexBuffer = 0;
    m_Generation = GraphicsDevice::generation();
    m_bDirty = true;
  }
  if (!m_VertexArray) {
    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
  }
  // Bound before the buffers, because the vertex array records the index buffer binding and the
  // attribute pointers set below.
  glBindVertexArray(m_VertexArray);
  if (m_bDirty) {
    // Interleaved position, normal, uv, colour; missing streams take a constant.
    struct Vertex {
      glm::vec3 p, n;
      glm::vec2 uv;
      glm::vec4 c;
    };
    std::vector<Vertex> data(m_Vertices.size());
    // A stream counts only when it has one entry per vertex; one of another length is replaced
    // whole by the constant, not padded.
    const bool hasN = m_Normals.size() == m_Vertices.size();
    const bool hasUV = m_UV.size() == m_Vertices.size();
    const bool hasC = m_Colors.size() == m_Vertices.size();
    for (size_t i = 0; i < data.size(); ++i) {
      data[i].p = m_Vertices[i];
      data[i].n = hasN ? m_Normals[i] : glm::vec3(0, 1, 0);
      data[i].uv = hasUV ? m_UV[i] : glm::vec2(0.0f);
      data[i].c = hasC ? m_Colors[i].ToVector() : glm::vec4(1.0f);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(Vertex)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Triangles.size() * sizeof(uint32_t)),
                 m_Triangles.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // Locations 0 to 3 are position, normal, uv and colour, and the vertex shader's inputs have to
    // use the same numbers.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, p)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, n)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, c)));
    m_bDirty = false;
  }
  return static_cast<int>(m_Triangles.size());
}

}  // namespace engine
