/*
 * Keeps an agent as a polygon plus a point on the current NavMesh, and copies that point to the
 * transform after a Warp or Move. CalculatePath and Move go through Locate first, which picks up a
 * body moved by other code. Polygon 0 means off the mesh.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavMesh.h"

namespace engine {

void NavMeshAgent::OnEnable() { Warp(transform().position()); }

void NavMeshAgent::OnDisable() { m_Polygon = 0; }

bool NavMeshAgent::Warp(const glm::vec3& position) {
  m_Polygon = 0;
  NavMesh* mesh = NavMesh::Current();
  glm::vec3 onMesh;
  if (!mesh || !mesh->FindNearest(position, mesh->searchExtents(), m_Polygon, onMesh)) return false;
  m_Position = onMesh;
  Place();
  return true;
}

bool NavMeshAgent::Locate() {
  const glm::vec3 here = transform().position();
  // An exact compare is enough, as Place stores what it read back from the transform. With
  // position updates off the transform is ignored once a polygon is known.
  if (m_Polygon && (!m_bUpdatePosition || here == m_WrittenPosition)) return true;
  NavMesh* mesh = NavMesh::Current();
  glm::vec3 onMesh;
  if (!mesh || !mesh->FindNearest(here, mesh->searchExtents(), m_Polygon, onMesh)) return false;
  m_Position = onMesh;
  return true;
}

bool NavMeshAgent::CalculatePath(const glm::vec3& target, NavMeshPath& path) {
  NavMesh* mesh = NavMesh::Current();
  if (!isActiveAndEnabled() || !mesh || !Locate()) {
    path.ClearCorners();
    return false;
  }
  return mesh->CalculatePath(m_Position, target, path);
}

void NavMeshAgent::Move(const glm::vec3& offset) {
  NavMesh* mesh = NavMesh::Current();
  if (!isActiveAndEnabled() || !mesh || !Locate()) return;
  m_Position = mesh->MoveAlongSurface(m_Polygon, m_Position, m_Position + offset);
  Place();
}

void NavMeshAgent::Place() {
  if (!m_bUpdatePosition) return;
  transform().SetPosition(m_Position);
  m_WrittenPosition = transform().position();
}

}  // namespace engine
