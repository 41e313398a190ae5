/*
 * Keeps a list of enabled lines and rebuilds a line's mesh for each camera that draws it. Draw
 * moves the points to world space, places two vertices beside each one, square to the view, and
 * joins neighbouring pairs with two triangles.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

namespace {
// The pointers are not owned, so a line has to leave the list before it dies; the destructor sees
// to that even if OnDisable never ran.
std::vector<LineRenderer*>& Lines() {
  static std::vector<LineRenderer*> lines;
  return lines;
}
Material& DefaultLineMaterial() {
  static auto* material = new Material("Vertex Colour");  // kept to the end, with the context
  return *material;
}
}  // namespace

void LineRenderer::SetPosition(int index, const glm::vec3& p) {
  if (index >= 0 && index < positionCount()) m_Points[static_cast<size_t>(index)] = p;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? m_Points[static_cast<size_t>(index)] : glm::vec3(0.0f);
}

void LineRenderer::Draw(const Camera& camera) {
  // Also keeps `last` from being 0, which t is divided by.
  if (m_Points.size() < 2) return;
  const glm::mat4 toWorld = useWorldSpace ? glm::mat4(1.0f) : transform().localToWorldMatrix();
  std::vector<glm::vec3> world;
  for (const glm::vec3& p : m_Points) world.push_back(glm::vec3(toWorld * glm::vec4(p, 1.0f)));
  const glm::vec3 eye = camera.transform().position();
  std::vector<glm::vec3> vertices;
  std::vector<Color> colours;
  std::vector<uint32_t> triangles;
  const float last = static_cast<float>(world.size() - 1);
  for (size_t i = 0; i < world.size(); ++i) {
    // Across the line and across the view: the ribbon shows its full width.
    const glm::vec3 along = world[std::min(i + 1, world.size() - 1)] - world[i > 0 ? i - 1 : 0];
    // Comes out near zero when the line points at the eye or the neighbouring points coincide; a
    // fixed axis then avoids dividing by zero.
    glm::vec3 side = glm::cross(along, eye - world[i]);
    const float length = glm::length(side);
    side = length > 1e-6f ? side / length : glm::vec3(1, 0, 0);
    // Goes by index, not distance: with five points the third has t = 0.5, however they are
    // spaced.
    const float t = static_cast<float>(i) / last;
    const float half = (startWidth + (endWidth - startWidth) * t) * 0.5f;
    const Color c(startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
                  startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t);
    vertices.push_back(world[i] - side * half);
    vertices.push_back(world[i] + side * half);
    colours.insert(colours.end(), {c, c});
    if (i > 0) {
      // For i = 1, b is 0 and the triangles are 0, 1, 3 and 0, 3, 2.
      const auto b = static_cast<uint32_t>(2 * i - 2);
      triangles.insert(triangles.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
    }
  }
  m_Mesh.Clear();
  m_Mesh.SetVertices(std::move(vertices));
  m_Mesh.SetColors(std::move(colours));
  m_Mesh.SetTriangles(std::move(triangles));
  // The vertices are already in world space, hence the identity matrix.
  Graphics::DrawMesh(m_Mesh, glm::mat4(1.0f), m_Material ? *m_Material : DefaultLineMaterial());
}

const std::vector<LineRenderer*>& LineRenderer::allLines() { return Lines(); }
void LineRenderer::OnEnable() { Lines().push_back(this); }
void LineRenderer::OnDisable() { std::erase(Lines(), this); }
LineRenderer::~LineRenderer() { std::erase(Lines(), this); }

}  // namespace engine
