/*
 * Turns a UI element into a mesh and draws it in its canvas's pass. DrawInCanvas() asks the
 * subclass for quads, cuts them to the masks above, rebuilds the mesh only if quads or tint
 * changed, and submits it with the subclass's texture. Raycast() uses the same rectangle and clip,
 * so parts cut away from view take no touches.
 */
#include "engine/render/Graphic.h"

#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RectMask2D.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {
Material& DefaultUIMaterial() {
  static auto* material = new Material("UI/Default");
  return *material;
}
}  // namespace

bool Graphic::ClipQuad(Quad& q, const UIRect& clip) {
  const UIRect kept = RectMask2D::Intersect({q.min, q.max - q.min}, clip);
  if (kept.size.x <= 0.0f || kept.size.y <= 0.0f) return false;
  // Fractions of the original quad that survive, applied to its texture range. A quad from x 0 to
  // 100 with u 0 to 1, clipped to 25 to 75, keeps u 0.25 to 0.75, so the image is cropped and not
  // squeezed.
  const glm::vec2 from = (kept.min - q.min) / (q.max - q.min);
  const glm::vec2 to = (kept.max() - q.min) / (q.max - q.min);
  const glm::vec2 uv0(q.uv.x, q.uv.y), uv1(q.uv.z, q.uv.w);
  const glm::vec2 a = uv0 + (uv1 - uv0) * from, b = uv0 + (uv1 - uv0) * to;
  q.uv = {a.x, a.y, b.x, b.y};
  q.min = kept.min;
  q.max = kept.max();
  return true;
}

Canvas* Graphic::canvas() const {
  Canvas* c = GetComponentInParent<Canvas>();
  return c ? c->sortingCanvas() : nullptr;
}

// Without a RectTransform the graphic fills the whole canvas; without a canvas either, its size is
// zero.
UIRect Graphic::rect() const {
  if (auto* r = GetComponent<RectTransform>()) return r->canvasRect();
  Canvas* c = GetComponentInParent<Canvas>();
  return {glm::vec2(0.0f), c ? c->size() : glm::vec2(0.0f)};
}

bool Graphic::Raycast(const glm::vec2& canvasPoint) const {
  if (!rect().Contains(canvasPoint)) return false;
  const std::optional<UIRect> clip = RectMask2D::ClipRectFor(gameObject());
  return !clip || clip->Contains(canvasPoint);
}

void Graphic::DrawInCanvas() {
  const float alpha = m_Color.a * CanvasGroup::InheritedAlpha(gameObject());
  if (alpha <= 0.0f) return;
  m_Quads.clear();
  BuildQuads(rect(), m_Quads);
  if (const std::optional<UIRect> clip = RectMask2D::ClipRectFor(gameObject()))
    std::erase_if(m_Quads, [&clip](Quad& q) { return !ClipQuad(q, *clip); });
  if (m_Quads.empty()) return;
  Color tint = m_Color;
  tint.a = alpha;
  // The tint includes the inherited group alpha, so fading a group rebuilds the meshes below it.
  if (m_Quads != m_MeshQuads || tint != m_MeshTint) RebuildMesh(tint);
  m_Block.Clear();
  if (auto texture = mainTexture()) m_Block.SetTexture("_MainTex", std::move(texture));
  Material& material = m_Material ? *m_Material : DefaultUIMaterial();
  // Identity, because the quads are already in canvas units.
  Graphics::DrawMesh(m_Mesh, glm::mat4(1.0f), material, &m_Block);
}

void Graphic::RebuildMesh(const Color& tint) {
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec2> uv;
  std::vector<uint32_t> triangles;
  for (const Quad& q : m_Quads) {
    const auto base = static_cast<uint32_t>(vertices.size());
    // Corners run bottom left, top left, top right, bottom right: clockwise, the front face that
    // the renderer sets.
    vertices.insert(vertices.end(), {{q.min.x, q.min.y, 0}, {q.min.x, q.max.y, 0}, {q.max.x, q.max.y, 0}, {q.max.x, q.min.y, 0}});
    uv.insert(uv.end(), {{q.uv.x, q.uv.y}, {q.uv.x, q.uv.w}, {q.uv.z, q.uv.w}, {q.uv.z, q.uv.y}});
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  m_Mesh.Clear();
  m_Mesh.SetVertices(std::move(vertices));
  m_Mesh.SetUVs(std::move(uv));
  // Has to follow SetVertices(), whose count it reads.
  m_Mesh.SetColors(std::vector<Color>(m_Mesh.vertices().size(), tint));
  m_Mesh.SetTriangles(std::move(triangles));
  m_MeshQuads = m_Quads;
  m_MeshTint = tint;
}

}  // namespace engine
