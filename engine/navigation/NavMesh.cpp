#include "engine/navigation/NavMesh.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 128;
constexpr int kMaxVisited = 16;

// Recast's intermediate results, freed however the build ends.
struct RecastScratch {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polys = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  ~RecastScratch() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

// Footprint of a box on the ground as a convex polygon (counter-clockwise in x, z).
std::vector<float> Footprint(const NavMeshObstacle& box, float& hmin, float& hmax) {
  std::vector<glm::vec2> points;
  hmin = std::numeric_limits<float>::max();
  hmax = std::numeric_limits<float>::lowest();
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    const glm::vec3 p = box.center + box.rotation * (corner * box.size);
    points.emplace_back(p.x, p.z);
    hmin = std::min(hmin, p.y);
    hmax = std::max(hmax, p.y);
  }
  // Monotone chain hull of the eight projected corners.
  std::sort(points.begin(), points.end(), [](const glm::vec2& a, const glm::vec2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  auto cross = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<glm::vec2> hull(points.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  for (size_t i = points.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k > 0 ? k - 1 : 0);
  std::vector<float> verts;
  for (const glm::vec2& p : hull) verts.insert(verts.end(), {p.x, 0.0f, p.y});
  return verts;
}

}  // namespace

NavMesh::NavMesh() : m_Filter(std::make_unique<dtQueryFilter>()) {
  m_Filter->setIncludeFlags(kWalkableFlag);
  m_Filter->setExcludeFlags(0);
}

NavMesh::~NavMesh() { Clear(); }

NavMesh* NavMesh::Current() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->GetModule<NavMesh>() : nullptr;
}

void NavMesh::Clear() {
  dtFreeNavMeshQuery(m_Query);
  dtFreeNavMesh(m_Mesh);
  m_Query = nullptr;
  m_Mesh = nullptr;
}

int NavMesh::polygonCount() const {
  if (!m_Mesh) return 0;
  const dtNavMesh& mesh = *m_Mesh;
  const dtMeshTile* tile = mesh.getTile(0);
  return tile && tile->header ? tile->header->polyCount : 0;
}

bool NavMesh::Build(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings) {
  Clear();
  m_Settings = settings;

  // One soup of walkable triangles, each turned to face up.
  std::vector<float> verts;
  std::vector<int> tris;
  for (const NavMeshWalkableMesh& mesh : sources.walkable) {
    const int base = static_cast<int>(verts.size() / 3);
    for (const glm::vec3& v : mesh.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
      const int count = static_cast<int>(mesh.vertices.size());
      if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
      const glm::vec3 n = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
      if (n.y < 0.0f) std::swap(b, c);
      tris.insert(tris.end(), {base + a, base + b, base + c});
    }
  }
  if (tris.empty()) {
    Log::Warning("NavMesh: nothing walkable to build from");
    return false;
  }
  const int nverts = static_cast<int>(verts.size() / 3);
  const int ntris = static_cast<int>(tris.size() / 3);

  rcConfig cfg{};
  cfg.cs = settings.cellSize;
  cfg.ch = settings.cellHeight;
  cfg.walkableSlopeAngle = settings.agentSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
  // Room above the ground for the agents' height.
  cfg.bmax[1] += settings.agentHeight;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  RecastScratch s;
  std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
  if (!rcCreateHeightfield(&ctx, *s.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *s.solid, cfg.walkableClimb))
    return false;
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *s.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *s.solid);
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid, *s.compact)) return false;
  // Obstacles cut holes first, so the erosion keeps the agents' radius off them too.
  for (const NavMeshObstacle& obstacle : sources.obstacles) {
    float hmin = 0, hmax = 0;
    const std::vector<float> polygon = Footprint(obstacle, hmin, hmax);
    if (polygon.size() >= 9)
      rcMarkConvexPolyArea(&ctx, polygon.data(), static_cast<int>(polygon.size() / 3), hmin - settings.agentClimb, hmax,
                           RC_NULL_AREA, *s.compact);
  }
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.compact)) return false;
  // Monotone regions need no distance field: the quickest build for an open field.
  if (!rcBuildRegionsMonotone(&ctx, *s.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
  if (!rcBuildContours(&ctx, *s.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.contours)) return false;
  if (!rcBuildPolyMesh(&ctx, *s.contours, cfg.maxVertsPerPoly, *s.polys)) return false;
  if (!rcBuildPolyMeshDetail(&ctx, *s.polys, *s.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *s.detail))
    return false;
  if (s.polys->npolys == 0) {
    Log::Warning("NavMesh: the walkable ground is smaller than an agent");
    return false;
  }
  for (int i = 0; i < s.polys->npolys; ++i)
    s.polys->flags[i] = s.polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  dtNavMeshCreateParams params{};
  params.verts = s.polys->verts;
  params.vertCount = s.polys->nverts;
  params.polys = s.polys->polys;
  params.polyAreas = s.polys->areas;
  params.polyFlags = s.polys->flags;
  params.polyCount = s.polys->npolys;
  params.nvp = s.polys->nvp;
  params.detailMeshes = s.detail->meshes;
  params.detailVerts = s.detail->verts;
  params.detailVertsCount = s.detail->nverts;
  params.detailTris = s.detail->tris;
  params.detailTriCount = s.detail->ntris;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  rcVcopy(params.bmin, s.polys->bmin);
  rcVcopy(params.bmax, s.polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return false;
  m_Mesh = dtAllocNavMesh();
  if (!m_Mesh || dtStatusFailed(m_Mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    Clear();
    return false;
  }
  m_Query = dtAllocNavMeshQuery();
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
  if (!reached) m_Query->closestPointOnPoly(polys[static_cast<size_t>(count - 1)], &end.x, &end.x, nullptr);
  std::array<float, kMaxCorners * 3> corners;
  int cornerCount = 0;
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
  const dtPolyRef last = visited[static_cast<size_t>(visitedCount - 1)];
  polygon = last;
  // The slide keeps the start height; lift or drop it onto the polygon it ended on.
  float height = result[1];
  if (dtStatusSucceed(m_Query->getPolyHeight(last, result, &height))) result[1] = height;
  return glm::vec3(result[0], result[1], result[2]);
}

}  // namespace engine
