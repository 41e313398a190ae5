/*
 * Turns walkable triangles and obstacle boxes into Detour tile data through Recast, and keeps the
 * result in files named by a hash of the input. Bake runs the whole voxel build; Write appends a
 * checksum to its bytes and stores them, and Read hands them back only if that checksum still
 * fits. Read and Write both name the file through Key, and Key and Bake both take their parameters
 * from ConfigFor, so the name follows the parameters the build uses. A failure comes back as empty
 * bytes, or false from Write.
 */
#include "engine/navigation/NavMeshBake.h"

#include "engine/Log.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <system_error>

namespace engine::navmesh_bake {
namespace {

// Far beyond any field's bake (a few hundred kilobytes): a bigger file is not one.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

// Recast's intermediate results, freed however the build ends.
struct RecastScratch {
  // Allocated together up front so that each early return in Bake frees all five through the
  // destructor.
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
    // The bits of i pick the sign on each axis: i = 5 (binary 101) gives +x, -y, +z.
    const glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    const glm::vec3 p = box.center + box.rotation * (corner * box.size);
    // Height is dropped here and kept as the range hmin to hmax, so a tilted box blocks its whole
    // shadow over its whole height.
    points.emplace_back(p.x, p.z);
    hmin = std::min(hmin, p.y);
    hmax = std::max(hmax, p.y);
  }
  // Monotone chain hull of the eight projected corners.
  std::sort(points.begin(), points.end(), [](const glm::vec2& a, const glm::vec2& b) {
    // The hull needs its points ordered by x, then by z (held in y); equal points end up side by
    // side.
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  auto cross = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    // Positive when o, a, b turn left. Popping on zero as well removes duplicates and points along
    // an edge.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // Room for both passes, which together push fewer than twice the points.
  std::vector<glm::vec2> hull(points.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // Walks back for the other side; t keeps this pass from popping the corners the first one
  // settled.
  for (size_t i = points.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The second pass ends on the starting point again, so the last entry goes. A level box of size
  // 2 by 4 at the origin projects to eight points, four of them doubles, and leaves (-1,-2),
  // (1,-2), (1,2), (-1,2).
  hull.resize(k > 0 ? k - 1 : 0);
  std::vector<float> verts;
  // Recast wants x, y, z triples but ignores y here, as the height range is passed separately.
  for (const glm::vec2& p : hull) verts.insert(verts.end(), {p.x, 0.0f, p.y});
  return verts;
}

// Recast's parameters for these settings (the bounds and grid come from the sources).
rcConfig ConfigFor(const NavMeshBuildSettings& settings) {
  rcConfig cfg{};
  cfg.cs = settings.cellSize;
  cfg.ch = settings.cellHeight;
  cfg.walkableSlopeAngle = settings.agentSlope;
  // Height and radius round up and climb rounds down, so the grid does not grant an agent more
  // than it can do. A radius of 0.4 with cells of 0.3 becomes 2 cells, or 0.6; a climb of 0.5 with
  // a cell height of 0.2 becomes 2 cells, or 0.4.
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region areas count cells: 64 cells of 0.3 by 0.3 cover 5.76 square units, and smaller isolated
  // patches are dropped.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  // The most corners a Detour polygon can have; dtCreateNavMeshData refuses more.
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  return cfg;
}

// FNV-1a over the bytes of plain values, in the order they are given.
struct Hash {
  uint64_t value = 14695981039346656037ull;
  void Bytes(const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      value ^= static_cast<const unsigned char*>(data)[i];
      value *= 1099511628211ull;
    }
  }
  template <class T>
  void Add(const T& plain) {
    // Hashes the raw memory, so T must have no padding and no pointers. The result depends on byte
    // order and on the width of size_t.
    Bytes(&plain, sizeof plain);
  }
};

// What a file holds past Detour's data: the data's own hash, so a file damaged on the
// way (cut short, overwritten) is baked again rather than handed to Detour, which
// trusts the counts in its header.
uint64_t Checksum(const unsigned char* data, size_t size) {
  Hash hash;
  hash.Bytes(data, size);
  return hash.value;
}

}  // namespace

std::string Key(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings) {
  // Only data goes into the hash. A change to the steps of Bake itself leaves the key as it was,
  // and files baked before it still match.
  Hash hash;
  // Detour's data version: a library that lays its tiles out otherwise bakes afresh.
  hash.Add(DT_NAVMESH_VERSION);
  const rcConfig cfg = ConfigFor(settings);
  // The agent's sizes go in as given besides their rounded cell counts, because Bake also uses
  // them unrounded: heights 1.75 and 1.8 both make 9 cells of 0.2 but give different tiles.
  for (const float f : {cfg.cs, cfg.ch, cfg.walkableSlopeAngle, cfg.maxSimplificationError, cfg.detailSampleDist,
                        cfg.detailSampleMaxError, settings.agentRadius, settings.agentHeight, settings.agentClimb})
    hash.Add(f);
  for (const int i : {cfg.walkableHeight, cfg.walkableClimb, cfg.walkableRadius, cfg.maxEdgeLen, cfg.minRegionArea,
                      cfg.mergeRegionArea, cfg.maxVertsPerPoly})
    hash.Add(i);
  // Each count goes ahead of its data, so the same values split differently between lists give
  // another key. Order counts too: swapping two obstacles names another file.
  hash.Add(sources.walkable.size());
  for (const NavMeshWalkableMesh& mesh : sources.walkable) {
    hash.Add(mesh.vertices.size());
    hash.Bytes(mesh.vertices.data(), mesh.vertices.size() * sizeof(glm::vec3));
    hash.Add(mesh.triangles.size());
    hash.Bytes(mesh.triangles.data(), mesh.triangles.size() * sizeof(int));
  }
  hash.Add(sources.obstacles.size());
  for (const NavMeshObstacle& obstacle : sources.obstacles) {
    hash.Add(obstacle.center);
    hash.Add(obstacle.size);
    hash.Add(obstacle.rotation);
  }
  // Padded to 16 hex digits, so the names all have one length.
  return fmt::format("{:016x}", hash.value);
}

std::vector<unsigned char> Bake(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings) {
  // One soup of walkable triangles, each turned to face up.
  std::vector<float> verts;
  std::vector<int> tris;
  for (const NavMeshWalkableMesh& mesh : sources.walkable) {
    // Taken before this mesh's vertices are added: after a first mesh of 4 vertices, index 2 of
    // the second becomes 6.
    const int base = static_cast<int>(verts.size() / 3);
    for (const glm::vec3& v : mesh.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    // One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
      const int count = static_cast<int>(mesh.vertices.size());
      // An index outside the mesh would read past its vertices, so that triangle is left out.
      if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
      const glm::vec3 n = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
      // Recast judges slope by the upward part of the normal, so a triangle wound the other way
      // would count as unwalkable. Swapping two corners turns it over.
      if (n.y < 0.0f) std::swap(b, c);
      tris.insert(tris.end(), {base + a, base + b, base + c});
    }
  }
  if (tris.empty()) {
    Log::Warning("NavMesh: nothing walkable to build from");
    return {};
  }
  const int nverts = static_cast<int>(verts.size() / 3);
  const int ntris = static_cast<int>(tris.size() / 3);

  rcConfig cfg = ConfigFor(settings);
  // Only the walkable vertices set the bounds; obstacles do not widen the grid.
  rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
  // Room above the ground for the agents' height.
  cfg.bmax[1] += settings.agentHeight;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  RecastScratch s;
  // Zero is Recast's unwalkable area; the marking below changes only the triangles within the
  // slope limit.
  std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
  if (!rcCreateHeightfield(&ctx, *s.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return {};
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *s.solid, cfg.walkableClimb))
    return {};
  // This filter makes low steps walkable while the next two take spans away, so it runs first; run
  // later it could bring back a ledge.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *s.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *s.solid);
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid, *s.compact)) return {};
  // Obstacles cut holes first, so the erosion keeps the agents' radius off them too.
  for (const NavMeshObstacle& obstacle : sources.obstacles) {
    // The cut starts one climb below the box, so a box slightly off the ground still blocks it:
    // with its bottom at 0.3 and a climb of 0.4 it reaches down to -0.1.
    float hmin = 0, hmax = 0;
    const std::vector<float> polygon = Footprint(obstacle, hmin, hmax);
    // Nine floats are three corners; a box whose shadow is only a line or a point has no area to
    // cut.
    if (polygon.size() >= 9)
      rcMarkConvexPolyArea(&ctx, polygon.data(), static_cast<int>(polygon.size() / 3), hmin - settings.agentClimb, hmax,
                           RC_NULL_AREA, *s.compact);
  }
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.compact)) return {};
  // Monotone regions need no distance field: the quickest build for an open field.
  if (!rcBuildRegionsMonotone(&ctx, *s.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return {};
  if (!rcBuildContours(&ctx, *s.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.contours)) return {};
  if (!rcBuildPolyMesh(&ctx, *s.contours, cfg.maxVertsPerPoly, *s.polys)) return {};
  if (!rcBuildPolyMeshDetail(&ctx, *s.polys, *s.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *s.detail))
    return {};
  // There were triangles, but slope, obstacles and erosion left none of their ground.
  if (s.polys->npolys == 0) {
    Log::Warning("NavMesh: the walkable ground is smaller than an agent");
    return {};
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
  // World units here, unlike the cell counts given to Recast.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  // The vertices are stored as cell steps from bmin, so the bounds must be those of the same poly
  // mesh.
  rcVcopy(params.bmin, s.polys->bmin);
  rcVcopy(params.bmax, s.polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  // Lets box lookups such as findNearestPoly skip most polygons instead of testing each one.
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return {};
  std::vector<unsigned char> bytes(data, data + dataSize);
  // Detour allocated the block, so its own dtFree must release it; the caller gets a plain copy.
  dtFree(data);
  return bytes;
}

std::vector<unsigned char> Read(const std::filesystem::path& folder, const NavMeshBuildSources& sources,
                                const NavMeshBuildSettings& settings) {
  const std::filesystem::path file = folder / (Key(sources, settings) + ".bin");
  std::error_code error;
  // The error_code overloads report a missing or unreadable file without throwing.
  if (!std::filesystem::is_regular_file(file, error)) return {};
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // Checked before the buffer is allocated. The file must hold more than the 8 checksum bytes at
  // its end.
  if (error || size <= sizeof(uint64_t) || size > kMaxFileBytes) return {};
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return {};
  uint64_t stored = 0;
  // Copied byte by byte, as the tail need not be aligned for a uint64_t.
  std::copy_n(bytes.end() - sizeof stored, sizeof stored, reinterpret_cast<unsigned char*>(&stored));
  bytes.resize(bytes.size() - sizeof stored);
  if (Checksum(bytes.data(), bytes.size()) != stored) return {};
  return bytes;
}

bool Write(const std::filesystem::path& folder, const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings) {
  std::vector<unsigned char> bytes = Bake(sources, settings);
  if (bytes.empty()) return false;
  const uint64_t checksum = Checksum(bytes.data(), bytes.size());
  const auto* tail = reinterpret_cast<const unsigned char*>(&checksum);
  // Appended after hashing, so the checksum covers only Detour's data. A file cut off partway has
  // other bytes in the last 8 places, and Read turns it down.
  bytes.insert(bytes.end(), tail, tail + sizeof checksum);
  std::error_code error;
  // The error is not looked at: without the folder the stream fails to open and the result is
  // false.
  std::filesystem::create_directories(folder, error);
  std::ofstream out(folder / (Key(sources, settings) + ".bin"), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace engine::navmesh_bake
