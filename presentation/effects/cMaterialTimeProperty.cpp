/*
 * Start settles which material is animated, and Update advances a looping time and writes it there
 * each frame, doing nothing while there is no material.
 */
#include "presentation/effects/cMaterialTimeProperty.h"

#include "engine/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

void cMaterialTimeProperty::Start() {
  m_MaterialPropertyNameID = engine::Shader::PropertyToID(m_PropertyName);
  if (m_Image) {
    if (!m_MaterialInstance) {
      const auto& own = m_Image->material();
      m_MaterialInstance = own ? std::make_shared<engine::Material>(*own) : std::make_shared<engine::Material>("UI/Default");
    }
    m_Image->SetMaterial(m_MaterialInstance);
  }
  if (m_Renderer) {
    // A material made for the image, or set beforehand, is shared with the renderer, so both show
    // the same time.
    if (m_MaterialInstance) m_Renderer->SetSharedMaterial(m_MaterialInstance);
    else m_MaterialInstance = m_Renderer->material();
  }
}

void cMaterialTimeProperty::Update() {
  if (!m_MaterialInstance) return;
  m_CurrentTime += engine::Time::deltaTime() * m_TimeMultiplier;
  // Subtracting instead of resetting to 0 keeps the overshoot: with a maximum of 1, 1.03 becomes
  // 0.03.
  if (m_CurrentTime > m_TimeMax) m_CurrentTime -= m_TimeMax;
  m_MaterialInstance->SetFloat(m_PropertyName, m_CurrentTime);
}
