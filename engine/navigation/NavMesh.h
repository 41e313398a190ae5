#pragma once
// The level's navmesh as an engine module: built once at level load from the
// walkable ground and the static obstacles (or read as the build baked it), then
// asked for paths and positions.
#include "engine/Module.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshPath.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMesh final : public Module {
public:
  NavMesh();
  ~NavMesh() override;

  // The navmesh of the running engine, or null when none was installed.
  static NavMesh* Current();

  // Replaces the mesh; false (and no mesh) when the sources give nothing walkable.
  // The bake the build made for the same sources (navmesh_bake) is read instead of
  // baked again.
  bool Build(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings = {});
  // Replaces the mesh with Detour tile data (a bake); false (and no mesh) when Detour refuses it.
  bool Load(const std::vector<unsigned char>& bytes);
  void Clear();
  bool isBuilt() const { return m_Query != nullptr; }
  const NavMeshBuildSettings& settings() const { return m_Settings; }
  int polygonCount() const;

  // How far from the mesh a point may lie and still be taken as on it.
  const glm::vec3& searchExtents() const { return m_SearchExtents; }
  void SetSearchExtents(const glm::vec3& halfExtents) { m_SearchExtents = halfExtents; }

  // Fills `path`; returns whether any path was found (complete or partial).
  bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const;
  // The nearest point of the mesh within `maxDistance`.
  bool SamplePosition(const glm::vec3& point, glm::vec3& onMesh, float maxDistance) const;

  // Agents' moves: a polygon and point on the mesh, and a slide along its surface.
  bool FindNearest(const glm::vec3& point, const glm::vec3& halfExtents, uint64_t& polygon, glm::vec3& onMesh) const;
  glm::vec3 MoveAlongSurface(uint64_t& polygon, const glm::vec3& from, const glm::vec3& to) const;

private:
  NavMeshBuildSettings m_Settings;
  glm::vec3 m_SearchExtents{2.0f, 4.0f, 2.0f};
  dtNavMesh* m_Mesh = nullptr;
  dtNavMeshQuery* m_Query = nullptr;
  std::unique_ptr<dtQueryFilter> m_Filter;
};

}  // namespace engine
