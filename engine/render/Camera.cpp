#include "engine/render/Camera.h"

#include "engine/render/Canvas.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

int Camera::pixelWidth() const {
  const int w = m_TargetTexture ? m_TargetTexture->width() : GraphicsDevice::screenWidth();
  return std::max(1, static_cast<int>(std::lround(w * m_Rect.z)));
}

int Camera::pixelHeight() const {
  const int h = m_TargetTexture ? m_TargetTexture->height() : GraphicsDevice::screenHeight();
  return std::max(1, static_cast<int>(std::lround(h * m_Rect.w)));
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::mat4 Camera::worldToCameraMatrix() const {
  // The camera's pose without its scale: camera space is left-handed, Z forward.
  const glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (m_bOrthographic)
    return glm::orthoLH_NO(-m_fOrthographicSize * a, m_fOrthographicSize * a, -m_fOrthographicSize,
                           m_fOrthographicSize, m_fNear, m_fFar);
  return glm::perspectiveLH_NO(glm::radians(m_fFieldOfView), a, m_fNear, m_fFar);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projectionMatrix() * view;
  const glm::vec3 ndc = clip.w != 0.0f ? glm::vec3(clip) / clip.w : glm::vec3(clip);
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 v = WorldToViewportPoint(world);
  return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const glm::vec2 ndc(screen.x / pixelWidth() * 2.0f - 1.0f, screen.y / pixelHeight() * 2.0f - 1.0f);
  glm::vec3 view;
  if (m_bOrthographic) {
    view = {ndc.x * m_fOrthographicSize * aspect(), ndc.y * m_fOrthographicSize, screen.z};
  } else {
    const float halfHeight = std::tan(glm::radians(m_fFieldOfView) * 0.5f) * screen.z;
    view = {ndc.x * halfHeight * aspect(), ndc.y * halfHeight, screen.z};
  }
  return glm::vec3(glm::inverse(worldToCameraMatrix()) * glm::vec4(view, 1.0f));
}

void Camera::Render() {
  // Deferred textures first: their fills may render, which must not happen mid-draw.
  Texture2D::RunDeferredFills();
  RenderTexture* previous = Graphics::renderTarget();
  Graphics::SetRenderTarget(m_TargetTexture.get());
  RenderView();
  Canvas::RenderForCamera(*this);
  Graphics::SetRenderTarget(previous);
}

void Camera::RenderView() {
  // The viewport follows the target bound now: the screen, a texture, or the
  // lowered 3D view, which has the screen's shape at fewer pixels.
  const int tw = Graphics::targetWidth(), th = Graphics::targetHeight();
  Graphics::SetViewport(static_cast<int>(std::lround(m_Rect.x * tw)), static_cast<int>(std::lround(m_Rect.y * th)),
                        std::max(1, static_cast<int>(std::lround(tw * m_Rect.z))),
                        std::max(1, static_cast<int>(std::lround(th * m_Rect.w))));
  switch (m_ClearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: Graphics::Clear(true, true, m_BackgroundColor); break;
    case CameraClearFlags::Depth: Graphics::Clear(false, true, m_BackgroundColor); break;
    case CameraClearFlags::Nothing: break;
  }
  Graphics::SetViewProjection(worldToCameraMatrix(), projectionMatrix());

  // What lies wholly outside the view is skipped: snapshot frames stay cheap on a
  // software rasteriser. Planes of the view volume from the rows of the matrix.
  const glm::mat4 m = Graphics::worldToClip();
  const glm::vec4 row[4] = {{m[0][0], m[1][0], m[2][0], m[3][0]}, {m[0][1], m[1][1], m[2][1], m[3][1]},
                            {m[0][2], m[1][2], m[2][2], m[3][2]}, {m[0][3], m[1][3], m[2][3], m[3][3]}};
  glm::vec4 planes[6];
  for (int i = 0; i < 3; ++i) {
    planes[2 * i] = row[3] + row[i];
    planes[2 * i + 1] = row[3] - row[i];
  }
  for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  auto visible = [&planes](const MeshRenderer& r) {
    const std::optional<glm::vec4> sphere = r.worldBoundingSphere();
    if (!sphere) return false;
    for (const glm::vec4& p : planes)
      if (glm::dot(glm::vec3(p), glm::vec3(*sphere)) + p.w < -sphere->w) return false;
    return true;
  };

  // Opaque first: what ignores depth (a backdrop) in the order it was enabled, then the
  // rest by queue and near to far, so the depth test turns away the hidden fragments
  // before they are shaded; then transparent far to near.
  struct Queued {
    MeshRenderer* renderer;
    int queue;
    float distance;
  };
  std::vector<Queued> opaque, transparent;
  const glm::vec3 eye = transform().position();
  for (MeshRenderer* r : MeshRenderer::allRenderers()) {
    if (!(m_nCullingMask & (1 << r->gameObject().layer())) || !r->sharedMaterial() || !visible(*r)) continue;
    const Material& material = *r->sharedMaterial();
    if (material.renderQueue() >= 2500) {
      transparent.push_back({r, 0, glm::distance(eye, r->transform().position())});
      continue;
    }
    const Shader* shader = material.shader();
    if (!shader || !shader->state().depthTest) {
      r->Draw();
      continue;
    }
    // By the farthest point of the bounds: what is small and near goes first, and what
    // is large and round everything (the ground, the stands) last.
    const glm::vec4 sphere = *r->worldBoundingSphere();
    opaque.push_back({r, material.renderQueue(), glm::distance(eye, glm::vec3(sphere)) + sphere.w});
  }
  std::stable_sort(opaque.begin(), opaque.end(), [](const Queued& a, const Queued& b) {
    return a.queue != b.queue ? a.queue < b.queue : a.distance < b.distance;
  });
  for (const Queued& q : opaque) q.renderer->Draw();
  for (LineRenderer* line : LineRenderer::allLines())
    if (m_nCullingMask & (1 << line->gameObject().layer())) line->Draw(*this);
  std::stable_sort(transparent.begin(), transparent.end(),
                   [](const Queued& a, const Queued& b) { return a.distance > b.distance; });
  for (const Queued& q : transparent) q.renderer->Draw();
  for (ParticleSystem* particles : ParticleSystem::allSystems())
    if (!particles->onCanvas() && (m_nCullingMask & (1 << particles->gameObject().layer()))) particles->Draw(*this);
}

Camera* Camera::main() {
  for (Camera* c : Cameras())
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

void Camera::OnEnable() { Cameras().push_back(this); }
void Camera::OnDisable() { std::erase(Cameras(), this); }
Camera::~Camera() { std::erase(Cameras(), this); }

}  // namespace engine
