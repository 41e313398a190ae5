/*
 * Each late update places the icon at its hover point plus the offset, then turns it away from the
 * camera that Start looked up. It stays put while either handle is empty.
 */
#include "run/defenders/cHoverIconLookAtTarget.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

void cHoverIconLookAtTarget::Start() {
  if (engine::Camera* camera = engine::Camera::main()) m_TrackTransform = &camera->gameObject();
}

void cHoverIconLookAtTarget::LateUpdate() {
  engine::GameObject* hover = m_HoverTransform.get();
  engine::GameObject* camera = m_TrackTransform.get();
  if (!hover || !camera) return;
  transform().SetPosition(hover->transform().position() + m_HoverOffset);
  const glm::vec3 p = transform().position();
  // This is the camera mirrored through the icon: icon at x 3 and camera at x 1 give 5, straight
  // behind the icon.
  glm::vec3 away = 2.0f * p - camera->transform().position();
  // Looking at a point of equal height keeps the icon from tilting.
  away.y = p.y;
  transform().LookAt(away);
}

void cHoverIconLookAtTarget::SetupMaterial(std::shared_ptr<engine::Material> material) {
  if (!m_MeshRenderer) m_MeshRenderer = GetComponentInChildren<engine::MeshRenderer>();
  if (engine::MeshRenderer* renderer = m_MeshRenderer.get()) renderer->SetSharedMaterial(std::move(material));
}
