/*
 * Describes flat ground as two triangles sharing a diagonal: sizes 10 and 20 put the corners 5 and
 * 10 from the centre.
 */
#include "engine/navigation/NavMeshBuildSource.h"

namespace engine {

void NavMeshBuildSources::AddGround(const glm::vec3& center, float sizeX, float sizeZ) {
  const float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
  walkable.push_back({{center + glm::vec3(-hx, 0, -hz), center + glm::vec3(-hx, 0, hz), center + glm::vec3(hx, 0, hz),
                       center + glm::vec3(hx, 0, -hz)},
                      {0, 1, 2, 0, 2, 3}});
}

}  // namespace engine
