#pragma once
// A camera: perspective with a vertical field of view, or orthographic. Enabled
// cameras render every frame in depth order into their target texture or the
// screen; Render() draws one now (off-screen captures).
#include "engine/Component.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Component {
public:
  float fieldOfView() const { return m_fFieldOfView; }
  void SetFieldOfView(float degrees) { m_fFieldOfView = degrees; }
  bool orthographic() const { return m_bOrthographic; }
  void SetOrthographic(bool ortho) { m_bOrthographic = ortho; }
  float orthographicSize() const { return m_fOrthographicSize; }
  void SetOrthographicSize(float halfHeight) { m_fOrthographicSize = halfHeight; }
  float nearClipPlane() const { return m_fNear; }
  float farClipPlane() const { return m_fFar; }
  void SetClipPlanes(float nearPlane, float farPlane) { m_fNear = nearPlane; m_fFar = farPlane; }
  CameraClearFlags clearFlags() const { return m_ClearFlags; }
  void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
  const Color& backgroundColor() const { return m_BackgroundColor; }
  void SetBackgroundColor(const Color& c) { m_BackgroundColor = c; }
  // Bit per layer of the objects it sees.
  int cullingMask() const { return m_nCullingMask; }
  void SetCullingMask(int mask) { m_nCullingMask = mask; }
  float depth() const { return m_fDepth; }
  void SetDepth(float d) { m_fDepth = d; }
  const std::shared_ptr<RenderTexture>& targetTexture() const { return m_TargetTexture; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_TargetTexture = std::move(target); }
  // Normalised viewport rectangle (x, y, width, height) of the target.
  const glm::vec4& rect() const { return m_Rect; }
  void SetRect(const glm::vec4& r) { m_Rect = r; }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;
  // Screen points are pixels from the bottom left, z the distance along the view.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;

  // Draws what it sees now, into its target (or the screen), then its canvases.
  void Render();
  // Draws only what it sees, into the target bound now (the frame's composition).
  void RenderView();

  // The first enabled camera tagged "MainCamera", else null.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;

private:
  float m_fFieldOfView = 60.0f;
  bool m_bOrthographic = false;
  float m_fOrthographicSize = 5.0f;
  float m_fNear = 0.3f, m_fFar = 1000.0f;
  CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
  Color m_BackgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
  int m_nCullingMask = -1;
  float m_fDepth = 0.0f;
  std::shared_ptr<RenderTexture> m_TargetTexture;
  glm::vec4 m_Rect{0, 0, 1, 1};
};

}  // namespace engine
