/*
 * Owns one Detour mesh and the query object that searches it, and offers them to the engine as
 * paths, nearest points and slides. Build fills both through Load, and Load and Clear keep the two
 * paired, so a set m_Query means there is a mesh to ask. While nothing is loaded the searches
 * fail, or hand back the start point. A polygon reference found by FindNearest is what
 * MoveAlongSurface starts from; it belongs to the mesh that gave it and must be found again after
 * a new Build or Load.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshBake.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

// Sizes of the stack arrays the searches fill; Detour stops at the limit it is given. A route over
// more than 512 polygons is cut short, does not end on the target's polygon and so counts as
// partial.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 128;
constexpr int kMaxVisited = 16;

}  // namespace

NavMesh::NavMesh() : m_Filter(std::make_unique<dtQueryFilter>()) {
  // The same flag Bake puts on walkable polygons: one with no flag set matches nothing here and is
  // left out of searches.
  m_Filter->setIncludeFlags(navmesh_bake::kWalkableFlag);
  m_Filter->setExcludeFlags(0);
}

NavMesh::~NavMesh() { Clear(); }

NavMesh* NavMesh::Current() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->GetModule<NavMesh>() : nullptr;
}

void NavMesh::Clear() {
  // The query points into the mesh, so it is freed first. Both calls accept null, and the pointers
  // are reset because Load and the destructor call Clear again.
  dtFreeNavMeshQuery(m_Query);
  dtFreeNavMesh(m_Mesh);
  m_Query = nullptr;
  m_Mesh = nullptr;
}

int NavMesh::polygonCount() const {
  if (!m_Mesh) return 0;
  const dtNavMesh& mesh = *m_Mesh;
  // Load installs a single tile, so tile 0 holds every polygon.
  const dtMeshTile* tile = mesh.getTile(0);
  return tile && tile->header ? tile->header->polyCount : 0;
}

bool NavMesh::Build(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings) {
  Clear();
  m_Settings = settings;
  // Baked ahead by the build for the shipped stadium; a file Detour refuses is baked again.
  const std::filesystem::path baked = std::filesystem::path(Application::streamingAssetsPath()) / navmesh_bake::kFolder;
  // A missing or damaged file reads as no bytes, which Load refuses, so it too falls through to a
  // fresh bake.
  if (Load(navmesh_bake::Read(baked, sources, settings))) return true;
  return Load(navmesh_bake::Bake(sources, settings));
}

bool NavMesh::Load(const std::vector<unsigned char>& bytes) {
  Clear();
  if (bytes.empty()) return false;
  // Detour owns its tile data and frees it with its own allocator.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
  if (!data) return false;
  std::copy(bytes.begin(), bytes.end(), data);
  m_Mesh = dtAllocNavMesh();
  // The mesh takes over the block only when init succeeds; on failure it is still ours to free.
  if (!m_Mesh || dtStatusFailed(m_Mesh->init(data, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);
    Clear();
    return false;
  }
  m_Query = dtAllocNavMeshQuery();
  // 2048 caps the nodes one search may open; past it, findPath settles for the best route so far.
  if (!m_Query || dtStatusFailed(m_Query->init(m_Mesh, 2048))) {
    Clear();
    return false;
  }
  return true;
}

bool NavMesh::FindNearest(const glm::vec3& point, const glm::vec3& halfExtents, uint64_t& polygon,
                          glm::vec3& onMesh) const {
  polygon = 0;
  if (!m_Query) return false;
  dtPolyRef ref = 0;
  float nearest[3];
  // Detour also succeeds when the box holds no polygon, leaving the reference 0, so both are
  // tested. On failure the caller is left with polygon 0 and onMesh untouched.
  if (dtStatusFailed(m_Query->findNearestPoly(&point.x, &halfExtents.x, m_Filter.get(), &ref, nearest)) || !ref)
    return false;
  polygon = ref;
  onMesh = glm::vec3(nearest[0], nearest[1], nearest[2]);
  return true;
}

bool NavMesh::SamplePosition(const glm::vec3& point, glm::vec3& onMesh, float maxDistance) const {
  uint64_t polygon = 0;
  glm::vec3 found;
  if (!FindNearest(point, glm::vec3(maxDistance), polygon, found)) return false;
  // The box only picks candidates and its corners lie beyond the radius: with maxDistance 1, a
  // point off by 1 in both x and z is 1.41 away and is refused.
  if (glm::distance(found, point) > maxDistance) return false;
  onMesh = found;
  return true;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const {
  path.ClearCorners();
  uint64_t startRef = 0, endRef = 0;
  glm::vec3 start, end;
  if (!FindNearest(from, m_SearchExtents, startRef, start) || !FindNearest(to, m_SearchExtents, endRef, end))
    return false;
  std::array<dtPolyRef, kMaxPathPolygons> polys;
  int count = 0;
  const dtStatus status = m_Query->findPath(static_cast<dtPolyRef>(startRef), static_cast<dtPolyRef>(endRef), &start.x,
                                            &end.x, m_Filter.get(), polys.data(), &count, kMaxPathPolygons);
  if (dtStatusFailed(status) || count == 0) return false;
  // A path that stops short ends at the reachable point nearest the target.
  const bool reached = polys[static_cast<size_t>(count - 1)] == static_cast<dtPolyRef>(endRef);
  // Pulls the end onto the last polygon reached, so the corners lead there and not towards a
  // target outside the corridor.
  if (!reached) m_Query->closestPointOnPoly(polys[static_cast<size_t>(count - 1)], &end.x, &end.x, nullptr);
  std::array<float, kMaxCorners * 3> corners;
  int cornerCount = 0;
  // Pulls the corridor of polygons tight into corners, three floats each: corner 2 sits at floats
  // 6, 7 and 8.
  if (dtStatusFailed(m_Query->findStraightPath(&start.x, &end.x, polys.data(), count, corners.data(), nullptr, nullptr,
                                               &cornerCount, kMaxCorners)) ||
      cornerCount == 0)
    return false;
  path.corners.reserve(static_cast<size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i)
    path.corners.emplace_back(corners[static_cast<size_t>(i * 3)], corners[static_cast<size_t>(i * 3 + 1)],
                              corners[static_cast<size_t>(i * 3 + 2)]);
  path.status = (reached && !dtStatusDetail(status, DT_PARTIAL_RESULT)) ? NavMeshPathStatus::PathComplete
                                                                        : NavMeshPathStatus::PathPartial;
  return true;
}

glm::vec3 NavMesh::MoveAlongSurface(uint64_t& polygon, const glm::vec3& from, const glm::vec3& to) const {
  if (!m_Query || !polygon) return from;
  float result[3];
  std::array<dtPolyRef, kMaxVisited> visited;
  int visitedCount = 0;
  if (dtStatusFailed(m_Query->moveAlongSurface(static_cast<dtPolyRef>(polygon), &from.x, &to.x, m_Filter.get(), result,
                                               visited.data(), &visitedCount, kMaxVisited)) ||
      visitedCount == 0)
    return from;
  // The visited polygons come in order, so the last is where the slide ended; the caller needs it
  // as the start of its next move.
  const dtPolyRef last = visited[static_cast<size_t>(visitedCount - 1)];
  polygon = last;
  // The slide keeps the start height; lift or drop it onto the polygon it ended on.
  float height = result[1];
  if (dtStatusSucceed(m_Query->getPolyHeight(last, result, &height))) result[1] = height;
  return glm::vec3(result[0], result[1], result[2]);
}

}  // namespace engine
