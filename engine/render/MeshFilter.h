#pragma once
// Holds the mesh that the object's mesh renderer draws.
#include "engine/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshFilter final : public Component {
public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

private:
  std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace engine
