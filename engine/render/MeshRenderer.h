#pragma once
// Draws the mesh of the object's mesh filter, each triangle set with the material
// of the same place (sets without one are not drawn), for every camera whose
// culling mask holds the object's layer. `material()` and `materials()` give this
// renderer its own copies the first time (shared materials change for every user).
#include "engine/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Material;

class MeshRenderer final : public Component {
public:
  // The first material (null when there is none).
  const std::shared_ptr<Material>& sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_Materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own instances, copied from the shared materials on first use.
  const std::shared_ptr<Material>& material();
  const std::vector<std::shared_ptr<Material>>& materials();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

  // Kept for the quality levels; this renderer draws no shadows yet.
  bool castShadows = true;
  bool receiveShadows = true;

  void SetPropertyBlock(const MaterialPropertyBlock& block) { m_Block = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_Block; }
  const MaterialPropertyBlock& propertyBlock() const { return m_Block; }

  // Called before every draw of this renderer: a chance to bring a mesh that follows
  // something else up to date only when it is about to be seen.
  std::function<void()> onWillRender;

  // Draws with the current view of Graphics (the camera pass calls it).
  void Draw();
  // Drawn by a camera in this frame or the one before (the last rendered frame).
  bool isVisible() const;
  // The mesh's bounds around the object, as a world-space sphere (centre, radius);
  // none without a mesh.
  std::optional<glm::vec4> worldBoundingSphere() const;

  static const std::vector<MeshRenderer*>& allRenderers();

  void OnEnable() override;
  void OnDisable() override;
  ~MeshRenderer() override;

private:
  std::vector<std::shared_ptr<Material>> m_Materials;
  bool m_bInstanced = false;
  MaterialPropertyBlock m_Block;
  int m_nDrawnFrame = -2;
};

}  // namespace engine
