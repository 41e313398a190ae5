#include "engine/render/MeshRenderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<MeshRenderer*>& Renderers() {
  static std::vector<MeshRenderer*> renderers;
  return renderers;
}
}  // namespace

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  m_Material = std::move(material);
  m_bInstanced = false;
}

const std::shared_ptr<Material>& MeshRenderer::material() {
  if (!m_bInstanced) {
    m_Material = m_Material ? std::make_shared<Material>(*m_Material) : std::make_shared<Material>("Unlit/Color");
    m_bInstanced = true;
  }
  return m_Material;
}

void MeshRenderer::Draw() {
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh() || !m_Material) return;
  Graphics::DrawMesh(*filter->sharedMesh(), transform().localToWorldMatrix(), *m_Material,
                     m_Block.isEmpty() ? nullptr : &m_Block);
}

const std::vector<MeshRenderer*>& MeshRenderer::allRenderers() { return Renderers(); }

void MeshRenderer::OnEnable() { Renderers().push_back(this); }
void MeshRenderer::OnDisable() { std::erase(Renderers(), this); }
MeshRenderer::~MeshRenderer() { std::erase(Renderers(), this); }

}  // namespace engine
