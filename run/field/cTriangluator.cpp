/*
 * Turns a danger zone's four corners into a coloured floor mesh and an upright wall collider, and
 * places markers along its border. Refresh clears the derived state, rejects zones with three
 * corners almost in line, then runs Calculate, CreateBoxMesh and CreateWallMesh in that order,
 * since the outlines are traced from the triangles Calculate files by vertex. CreateEdgePrefab
 * reads the same outlines, so it places nothing until a Refresh has succeeded.
 */
#include "run/field/cTriangluator.h"

#include "run/level/cLevelManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <glm/gtx/norm.hpp>

#include <cmath>

namespace {

// Corners closer than this to one line (twice the triangle's area, in square
// metres) would give an infinite circumcircle and NaN geometry.
constexpr float kMinDoubleArea = 1e-4f;

}  // namespace

// Zone corners are two-dimensional: their y becomes z here.
std::vector<glm::vec3> cTriangluator::FloorVertices(const cLevelTRVK::cDangerZone& zone) {
  // The nudges keep four corners off one circle, where a rectangle would tie.
  return {
      {zone.vPos0.x + 0.001f, 0.05f, zone.vPos0.y},
      {zone.vPos1.x, 0.05f, zone.vPos1.y},
      {zone.vPos2.x, 0.05f, zone.vPos2.y},
      {zone.vPos3.x, 0.05f, zone.vPos3.y + 0.001f},
  };
}

// Tests each of the four corner triples on the same nudged vertices Calculate works with. The
// cross product's length is twice the triangle's area, so two corners 1 apart with the third
// 0.00005 off their line give 0.00005 and are rejected.
bool cTriangluator::HasCollinearOrCoincidentCorners(const cLevelTRVK::cDangerZone& zone) {
  const auto v = FloorVertices(zone);
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = i + 1; j < 4; ++j)
      for (size_t k = j + 1; k < 4; ++k)
        if (glm::length(glm::cross(v[j] - v[i], v[k] - v[i])) < kMinDoubleArea) return true;
  return false;
}

void cTriangluator::Start() { Refresh(); }

void cTriangluator::Refresh() {
  if (!m_meshFilter) m_meshFilter = GetComponent<engine::MeshFilter>();
  if (!m_MeshCollider) m_MeshCollider = GetComponent<engine::MeshCollider>();

  // Everything is emptied before the early returns, so a failed rebuild leaves no old outlines for
  // CreateEdgePrefab. Vertices still marked as checked would also be skipped by the next trace.
  m_vVertices.clear();
  m_triangleDictionary.clear();
  m_outlines.clear();
  m_checkedVertices.clear();
  m_triangleList.clear();
  m_indicies.clear();
  m_bValid = false;

  if (!m_Points) {
    engine::Log::Warning("[cTriangluator] {0} has no danger area record", name());
    return;
  }
  if (HasCollinearOrCoincidentCorners(*m_Points)) {
    engine::Log::Error("[cTriangluator] Danger area {0} has collinear or coincident corners and is not built", name());
    if (m_meshFilter) m_meshFilter->SetSharedMesh(nullptr);
    if (m_MeshCollider) m_MeshCollider->SetMesh({}, {});
    return;
  }
  m_vVertices = FloorVertices(*m_Points);

  Calculate();
  auto floor = CreateBoxMesh();
  auto walls = CreateWallMesh();
  if (m_meshFilter) m_meshFilter->SetSharedMesh(floor);
  if (m_MeshCollider) {
    std::vector<int> triangles(walls->triangles().begin(), walls->triangles().end());
    m_MeshCollider->SetMesh(walls->vertices(), std::move(triangles));
  }
}

// Tries all four triangles the corners can form and keeps those whose circumcircle holds the
// remaining corner. A convex zone keeps two that share a diagonal; if one corner lies inside the
// triangle of the others, only that outer triangle stays.
void cTriangluator::Calculate() {
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      for (int k = j + 1; k < 4; ++k) m_triangleList.emplace_back(i, j, k);

  // From the last candidate back, so a removal leaves the ones still to test in place.
  for (int t = static_cast<int>(m_triangleList.size()) - 1; t >= 0; --t) {
    const Triangle& candidate = m_triangleList[static_cast<size_t>(t)];
    const glm::vec3& a = m_vVertices[static_cast<size_t>(candidate.vertexIndexA)];
    const glm::vec3 ab = m_vVertices[static_cast<size_t>(candidate.vertexIndexB)] - a;
    const glm::vec3 ac = m_vVertices[static_cast<size_t>(candidate.vertexIndexC)] - a;
    const glm::vec3 n = glm::cross(ab, ac);
    // The circumcentre relative to a: ab = (4, 0, 0) and ac = (0, 0, 2) give n = (0, -8, 0) and an
    // offset of (2, 0, 1), the middle of the longest side.
    const glm::vec3 offset =
        (glm::cross(n, ab) * glm::length2(ac) + glm::cross(ac, n) * glm::length2(ab)) / (2.0f * glm::length2(n));
    const glm::vec3 centre = a + offset;
    const float radius = glm::length(offset);
    // With four corners exactly one lies outside the candidate: it stays when that
    // corner is inside or on its circumcircle.
    for (int v = 0; v < 4; ++v) {
      if (candidate.Contains(v)) continue;
      if (glm::distance(m_vVertices[static_cast<size_t>(v)], centre) > radius)
        m_triangleList.erase(m_triangleList.begin() + t);
      // After an erase, candidate no longer refers to the triangle just tested, so the loop must
      // end here.
      break;
    }
  }

  for (const Triangle& triangle : m_triangleList) {
    m_indicies.insert(m_indicies.end(), {triangle.vertexIndexA, triangle.vertexIndexB, triangle.vertexIndexC});
    AddTriangleToDictionary(triangle.vertexIndexA, triangle);
    AddTriangleToDictionary(triangle.vertexIndexB, triangle);
    AddTriangleToDictionary(triangle.vertexIndexC, triangle);
  }
  m_bValid = true;
}

void cTriangluator::AddTriangleToDictionary(int vertexIndexKey, const Triangle& triangle) {
  m_triangleDictionary[vertexIndexKey].push_back(triangle);
}

// Traces closed loops: triangles (0, 1, 2) and (0, 2, 3) give 0, 1, 2, 3, 0, and the repeated
// start lets callers read edges as neighbouring pairs. The second call in a Refresh adds nothing,
// because the traced vertices are already checked.
void cTriangluator::CalculateMeshOutlines() {
  for (int vertexIndex = 0; vertexIndex < static_cast<int>(m_vVertices.size()); ++vertexIndex) {
    if (m_checkedVertices.count(vertexIndex)) continue;
    const int newOutlineVertex = GetConnectedOutlineVertex(vertexIndex);
    // A corner that belongs to no kept triangle has no outline edge and is passed over.
    if (newOutlineVertex == -1) continue;
    // Marked before the walk, or vertex 1 would lead straight back to 0.
    m_checkedVertices.insert(vertexIndex);
    m_outlines.push_back({vertexIndex});
    const int outlineIndex = static_cast<int>(m_outlines.size()) - 1;
    FollowOutline(newOutlineVertex, outlineIndex);
    m_outlines[static_cast<size_t>(outlineIndex)].push_back(vertexIndex);
  }
}

void cTriangluator::FollowOutline(int vertexIndex, int outlineIndex) {
  while (vertexIndex != -1) {
    m_outlines[static_cast<size_t>(outlineIndex)].push_back(vertexIndex);
    m_checkedVertices.insert(vertexIndex);
    vertexIndex = GetConnectedOutlineVertex(vertexIndex);
  }
}

int cTriangluator::GetConnectedOutlineVertex(int vertexIndex) const {
  auto it = m_triangleDictionary.find(vertexIndex);
  if (it == m_triangleDictionary.end()) return -1;
  for (const Triangle& triangle : it->second)
    for (int j = 0; j < 3; ++j) {
      const int vertexB = triangle[j];
      if (vertexB != vertexIndex && !m_checkedVertices.count(vertexB) && IsOutlineEdge(vertexIndex, vertexB))
        return vertexB;
    }
  return -1;
}

// A border edge belongs to one triangle, an inner diagonal to two: with (0, 1, 2) and (0, 2, 3),
// edge 0-1 counts 1 and edge 0-2 counts 2.
bool cTriangluator::IsOutlineEdge(int vertexA, int vertexB) const {
  auto it = m_triangleDictionary.find(vertexA);
  if (it == m_triangleDictionary.end()) return false;
  int shared = 0;
  for (const Triangle& triangle : it->second)
    if (triangle.Contains(vertexB)) ++shared;
  return shared == 1;
}

std::shared_ptr<engine::Mesh> cTriangluator::CreateBoxMesh() {
  CalculateMeshOutlines();
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(m_vVertices);
  mesh->SetTriangles(m_indicies);
  mesh->SetColors(std::vector<engine::Color>(m_vVertices.size(), m_Colour));
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<engine::Mesh> cTriangluator::CreateWallMesh() {
  CalculateMeshOutlines();
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;
  const glm::vec3 height(0.0f, m_fWallHeight, 0.0f);
  for (const auto& outline : m_outlines)
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
      // Read before the insert, so it is the index of p; q, raised p and raised q follow. Edges
      // share no vertices: four edges make 16 vertices and 48 indices.
      const int b = static_cast<int>(vertices.size());
      const glm::vec3& p = m_vVertices[static_cast<size_t>(outline[i])];
      const glm::vec3& q = m_vVertices[static_cast<size_t>(outline[i + 1])];
      vertices.insert(vertices.end(), {p, q, p + height, q + height});
      // Both windings of each quad, so the wall is solid from either side.
      triangles.insert(triangles.end(), {b, b + 2, b + 3, b, b + 3, b + 2, b + 3, b + 1, b, b + 3, b, b + 1});
    }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(triangles);
  mesh->RecalculateBounds();
  return mesh;
}

void cTriangluator::CreateEdgePrefab(cLevelManager& levelManager) {
  engine::Transform* edges = levelManager.m_EdgeContainer ? &levelManager.m_EdgeContainer->transform() : nullptr;
  // Only the object's position is added below, not its rotation or scale, and the marker heights
  // are fixed.
  const glm::vec3 at = transform().position();
  for (const auto& outline : m_outlines) {
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
      const glm::vec3 p = m_vVertices[static_cast<size_t>(outline[i])];
      const glm::vec3 q = m_vVertices[static_cast<size_t>(outline[i + 1])];
      const glm::vec3 d = q - p;
      // Signed angle about world up from world forward (+z) to the edge.
      const float angle = glm::degrees(std::atan2(d.x, d.z));
      const glm::vec3 mid = p + d * 0.5f;
      // The extra 90 degrees lays the marker's x axis, which is scaled to the edge's length, along
      // the edge: from (0, 0) to (4, 0) the angle is 90, the turn 180 and the scale 4.
      const glm::quat turn = glm::angleAxis(glm::radians(angle + 90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
      levelManager.CreatePrefab(levelManager.m_DangerAreaEdgeMarker, -1, "", {mid.x + at.x, 0.5f, mid.z + at.z}, turn,
                                {glm::length(d), 1.0f, 1.0f}, edges, "", -1, -1.0f, -1, -1.0f, glm::vec3(0.0f));
      // One marker at each edge's start covers every corner of the loop once, since the closing
      // vertex starts no edge.
      levelManager.CreatePrefab(levelManager.m_DangerAreaCornerMarker, -1, "", {p.x + at.x, 0.0f, p.z + at.z},
                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::vec3(1.0f), edges, "", -1, -1.0f, -1, -1.0f,
                                glm::vec3(0.0f));
    }
  }
}
