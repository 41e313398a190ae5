#pragma once
// Turns a danger-area record (four ground-plane corners) into a flat coloured floor
// mesh and a ring of two-sided walls along its outline, used as the area's trigger
// collider.
#include "engine/Component.h"
#include "engine/render/Color.h"
#include "run/level/cLevelTRVK.h"

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace engine {
class MeshFilter;
class MeshCollider;
class Mesh;
}  // namespace engine

class cLevelManager;

class cTriangluator : public engine::Component {
public:
  struct Triangle {
    int vertexIndexA = 0;
    int vertexIndexB = 0;
    int vertexIndexC = 0;
    std::array<int, 3> vertices{};

    Triangle(int a, int b, int c) : vertexIndexA(a), vertexIndexB(b), vertexIndexC(c), vertices{a, b, c} {}
    int operator[](int i) const { return vertices[static_cast<size_t>(i)]; }
    bool Contains(int index) const { return index == vertexIndexA || index == vertexIndexB || index == vertexIndexC; }
  };

  engine::MeshFilter* m_meshFilter = nullptr;
  engine::MeshCollider* m_MeshCollider = nullptr;
  std::shared_ptr<cLevelTRVK::cDangerZone> m_Points;  // shared with the level data
  float m_fWallHeight = 5.0f;
  int m_iEditorIndex = -1;  // index in the level's danger areas; -1 = not saved yet
  std::map<int, std::vector<Triangle>> m_triangleDictionary;
  std::vector<std::vector<int>> m_outlines;
  std::set<int> m_checkedVertices;
  std::vector<glm::vec3> m_vVertices;
  std::vector<int> m_indicies;
  std::vector<Triangle> m_triangleList;
  bool m_bValid = false;
  engine::Color m_Colour = engine::Color(1.0f, 0.0f, 0.0f, 0.5f);

  void Start() override;
  // Rebuilds both meshes from m_Points.
  void Refresh();
  // Authoring: an edge marker along every outline edge and a marker on every corner,
  // placed through the level service under its danger-area container.
  void CreateEdgePrefab(cLevelManager& levelManager);

  // The four floor vertices of a record, in the area's local space.
  static std::vector<glm::vec3> FloorVertices(const cLevelTRVK::cDangerZone& zone);
  // Three corners on one line, or two in one place: no area to build.
  static bool HasCollinearOrCoincidentCorners(const cLevelTRVK::cDangerZone& zone);

private:
  void Calculate();
  void AddTriangleToDictionary(int vertexIndexKey, const Triangle& triangle);
  void CalculateMeshOutlines();
  void FollowOutline(int vertexIndex, int outlineIndex);
  int GetConnectedOutlineVertex(int vertexIndex) const;
  bool IsOutlineEdge(int vertexA, int vertexB) const;
  std::shared_ptr<engine::Mesh> CreateBoxMesh();
  std::shared_ptr<engine::Mesh> CreateWallMesh();
};
