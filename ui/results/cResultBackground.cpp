/*
 * Draws the given camera once into a screen-sized texture and puts that picture on a raw image
 * until Release, handing the camera back with its own clear mode and target.
 */
#include "ui/results/cResultBackground.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RawImage.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace {
// Without a render module the answer is true, so the draw goes ahead.
bool AnyFrameToCome() {
  const engine::RenderModule* render = engine::Engine::Current().GetModule<engine::RenderModule>();
  return !render || render->DrawsAFrameFrom(engine::Time::frameCount());
}
}  // namespace

void cResultBackground::Render(engine::Camera& camera) {
  if (!AnyFrameToCome()) return;
  const int width = std::max(1, engine::GraphicsDevice::screenWidth());
  const int height = std::max(1, engine::GraphicsDevice::screenHeight());
  // An existing texture of the right size is drawn over; a new one is made after Release or a
  // screen resize.
  if (!m_RenderTexture || m_RenderTexture->width() != width || m_RenderTexture->height() != height)
    m_RenderTexture = std::make_shared<engine::RenderTexture>(width, height);

  const engine::CameraClearFlags clearFlags = camera.clearFlags();
  std::shared_ptr<engine::RenderTexture> target = camera.targetTexture();
  camera.SetClearFlags(engine::CameraClearFlags::Skybox);
  camera.SetTargetTexture(m_RenderTexture);
  camera.Render();
  camera.SetClearFlags(clearFlags);
  camera.SetTargetTexture(std::move(target));

  if (m_Image) {
    m_Image->SetTexture(m_RenderTexture);
    m_Image->SetEnabled(true);
  }
}

void cResultBackground::Release() {
  if (m_Image) {
    // The image lets go of the texture before it is released, so it is not left pointing at a
    // freed one.
    m_Image->SetTexture(nullptr);
    m_Image->SetEnabled(false);
  }
  if (m_RenderTexture) m_RenderTexture->Release();
  m_RenderTexture.reset();
}
