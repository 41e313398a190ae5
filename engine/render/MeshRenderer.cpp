/*
 * Keeps a list of the enabled renderers and draws each one's mesh, pairing sub-mesh i with
 * material i. Draw records the frame, which isVisible reads back. The material list holds shared
 * pointers until materials() swaps in copies; m_bInstanced says which of the two it holds, and
 * setting shared materials clears it, so the next call copies the whole list anew.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Time.h"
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

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
  static const std::shared_ptr<Material> none;
  return m_Materials.empty() ? none : m_Materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (m_Materials.empty()) m_Materials.resize(1);
  m_Materials.front() = std::move(material);
  m_bInstanced = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  m_Materials = std::move(materials);
  m_bInstanced = false;
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  if (!m_bInstanced) {
    if (m_Materials.empty()) m_Materials.resize(1);
    // Null entries become a plain material of their own, and an empty list gets one slot, so
    // material() can take the front.
    for (auto& m : m_Materials) m = m ? std::make_shared<Material>(*m) : std::make_shared<Material>("Unlit/Color");
    m_bInstanced = true;
  }
  return m_Materials;
}

const std::shared_ptr<Material>& MeshRenderer::material() { return materials().front(); }

void MeshRenderer::Draw() {
  // Runs before the mesh is fetched, since the callback may replace or refill it.
  if (onWillRender) onWillRender();
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh() || m_Materials.empty()) return;
  m_nDrawnFrame = Time::frameCount();
  Mesh& mesh = *filter->sharedMesh();
  const glm::mat4 matrix = transform().localToWorldMatrix();
  const MaterialPropertyBlock* block = m_Block.isEmpty() ? nullptr : &m_Block;
  if (mesh.subMeshCount() == 1 && m_Materials.size() == 1) {
    if (m_Materials.front()) Graphics::DrawMesh(mesh, matrix, *m_Materials.front(), block);
    return;
  }
  // 3 sets with 2 materials draw the first 2.
  const size_t sets = std::min(m_Materials.size(), static_cast<size_t>(mesh.subMeshCount()));
  for (size_t i = 0; i < sets; ++i)
    if (m_Materials[i]) Graphics::DrawMesh(mesh, matrix, *m_Materials[i], block, static_cast<int>(i));
}

// Last drawn in frame 9 still counts in frame 10, not in 11. The initial -2 keeps an undrawn
// renderer invisible even in frame 0.
bool MeshRenderer::isVisible() const { return isActiveAndEnabled() && m_nDrawnFrame >= Time::frameCount() - 1; }

std::optional<glm::vec4> MeshRenderer::worldBoundingSphere() const {
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return std::nullopt;
  const Bounds& b = filter->sharedMesh()->bounds();
  const glm::vec3 scale = glm::abs(transform().lossyScale());
  const glm::vec3 centre = transform().TransformPoint(b.center);
  // Half the diagonal times the largest scale, so the radius does not depend on rotation: a unit
  // cube scaled (1,2,1) gets about 0.866 * 2 = 1.73.
  return glm::vec4(centre, glm::length(b.extents) * std::max({scale.x, scale.y, scale.z}));
}

const std::vector<MeshRenderer*>& MeshRenderer::allRenderers() { return Renderers(); }

void MeshRenderer::OnEnable() { Renderers().push_back(this); }
void MeshRenderer::OnDisable() { std::erase(Renderers(), this); }
MeshRenderer::~MeshRenderer() { std::erase(Renderers(), this); }

}  // namespace engine
