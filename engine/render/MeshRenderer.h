#pragma once
// Draws the mesh of the object's mesh filter with a material, for every camera
// whose culling mask holds the object's layer. `material()` gives this renderer
// its own copy the first time (shared materials change for every user).
#include "engine/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class Material;

class MeshRenderer final : public Component {
public:
  const std::shared_ptr<Material>& sharedMaterial() const { return m_Material; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own instance, copied from the shared material on first use.
  const std::shared_ptr<Material>& material();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

  // Kept for the quality levels; this renderer draws no shadows yet.
  bool castShadows = true;
  bool receiveShadows = true;

  void SetPropertyBlock(const MaterialPropertyBlock& block) { m_Block = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_Block; }
  const MaterialPropertyBlock& propertyBlock() const { return m_Block; }

  // Draws with the current view of Graphics (the camera pass calls it).
  void Draw();

  static const std::vector<MeshRenderer*>& allRenderers();

  void OnEnable() override;
  void OnDisable() override;
  ~MeshRenderer() override;

private:
  std::shared_ptr<Material> m_Material;
  bool m_bInstanced = false;
  MaterialPropertyBlock m_Block;
};

}  // namespace engine
