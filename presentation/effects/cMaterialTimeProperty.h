#pragma once
// A looping time value on a private copy of an image's or a renderer's material,
// for shaders that animate by it.
#include "engine/Component.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Material;
class MeshRenderer;
}  // namespace engine

class cMaterialTimeProperty : public engine::Component {
public:
  engine::Image* m_Image = nullptr;
  engine::MeshRenderer* m_Renderer = nullptr;
  std::string m_PropertyName = "_MaterialTime";
  float m_TimeMax = 1.0f;
  float m_CurrentTime = 0.0f;
  float m_TimeMultiplier = 1.0f;
  std::shared_ptr<engine::Material> m_MaterialInstance;
  int m_MaterialPropertyNameID = 0;

  void Start() override;
  void Update() override;
};
