#pragma once
// The attack-kind icon over a defender: it follows its hover point and faces away
// from the game camera, upright, so the camera sees its face.
#include "engine/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

class cHoverIconLookAtTarget : public engine::Component {
public:
  glm::vec3 m_HoverOffset{0.0f};
  engine::Handle<engine::GameObject> m_HoverTransform;  // the point the icon follows
  engine::Handle<engine::GameObject> m_TrackTransform;  // the game camera
  engine::Handle<engine::MeshRenderer> m_MeshRenderer;

  void Start() override;
  void LateUpdate() override;
  void SetupMaterial(std::shared_ptr<engine::Material> material);
};
