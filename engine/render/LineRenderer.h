#pragma once
// A line through points (world positions, or the object's own space), drawn as a
// ribbon that faces the camera, with widths and colours blended from start to end.
#include "engine/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class Camera;
class Material;

class LineRenderer final : public Component {
public:
  bool useWorldSpace = true;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::white(), endColor = Color::white();

  int positionCount() const { return static_cast<int>(m_Points.size()); }
  void SetPositionCount(int count) { m_Points.resize(static_cast<size_t>(std::max(0, count))); }
  void SetPosition(int index, const glm::vec3& p);
  glm::vec3 GetPosition(int index) const;
  void SetPositions(std::vector<glm::vec3> points) { m_Points = std::move(points); }
  // Null: the built-in "Vertex Colour" shader, so the line shows its colours.
  const std::shared_ptr<Material>& sharedMaterial() const { return m_Material; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

  // Builds the ribbon for this camera and draws it (the camera pass calls it).
  void Draw(const Camera& camera);

  static const std::vector<LineRenderer*>& allLines();
  void OnEnable() override;
  void OnDisable() override;
  ~LineRenderer() override;

private:
  std::vector<glm::vec3> m_Points;
  std::shared_ptr<Material> m_Material;
  Mesh m_Mesh;
};

}  // namespace engine
