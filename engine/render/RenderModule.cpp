/*
 * Draws a frame's cameras and overlay canvases, and saves chosen frames as PNG files. OnRender
 * decides whether the current frame is wanted and draws it through RenderFrame; OnAfterRender then
 * reads the screen back for the snapshots due and presents. Both match requests against
 * Time::frameCount(), so they must run within the same engine frame. Requests stay in the list
 * after they are served.
 */
#include "engine/render/RenderModule.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphics.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <charconv>

namespace engine {

std::optional<SnapshotRequest> SnapshotRequest::Parse(std::string_view text) {
  // The first colon splits the text, so the file name may contain further colons.
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  SnapshotRequest request;
  const char* begin = text.data();
  auto [end, ec] = std::from_chars(begin, begin + colon, request.frame);
  // The number must fill everything before the colon: "12x:a.png", ":a.png" and a number too large
  // for an int are all refused.
  if (ec != std::errc() || end != begin + colon || request.frame < 1) return std::nullopt;
  request.file = std::string(text.substr(colon + 1));
  const bool png = request.file.size() > 4 && request.file.compare(request.file.size() - 4, 4, ".png") == 0;
  if (!png) return std::nullopt;
  return request;
}

RenderModule::RenderModule(const GraphicsDevice::Settings& settings) { GraphicsDevice::Initialize(settings); }

RenderModule::~RenderModule() { GraphicsDevice::Shutdown(); }

void RenderModule::RenderFrame() {
  Texture2D::RunDeferredFills();
  Graphics::ResetStatistics();
  Graphics::SetRenderTarget(nullptr);
  // Sorting a local copy leaves the camera registry alone, and the stable sort keeps cameras of
  // equal depth in their listed order.
  std::vector<Camera*> cameras = Camera::allCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  // Nothing sees the screen: show black rather than the last frame.
  const bool screenCovered =
      std::any_of(cameras.begin(), cameras.end(), [](Camera* c) { return !c->targetTexture(); });
  if (!screenCovered) Graphics::Clear(true, true, Color::black());
  RenderTexture* scene = GraphicsDevice::sceneTarget();
  if (!scene) {
    for (Camera* c : cameras) c->Render();
    Canvas::RenderOverlays();
    return;
  }
  // A lowered 3D view: the screen's cameras draw into it, it is stretched over the
  // screen, and only then the interface is drawn, at the screen's own size.
  Graphics::SetRenderTarget(scene);
  Graphics::Clear(true, true, Color::black());
  for (Camera* c : cameras) {
    if (c->targetTexture()) {
      c->Render();
      // Puts the shared target back, so the next screen camera does not draw into whatever this
      // one left bound.
      Graphics::SetRenderTarget(scene);
    } else {
      c->RenderView();
    }
  }
  Graphics::Blit(*scene, nullptr);
  Graphics::SetRenderTarget(nullptr);
  // A second pass in the same depth order, since the canvases must come after the stretched scene
  // to stay at full resolution.
  for (Camera* c : cameras)
    if (!c->targetTexture()) Canvas::RenderForCamera(*c);
  Canvas::RenderOverlays();
}

bool RenderModule::DrawsAFrameFrom(int frame) const {
  return m_bRenderEveryFrame ||
         std::any_of(m_Snapshots.begin(), m_Snapshots.end(), [frame](const SnapshotRequest& s) { return s.frame >= frame; });
}

void RenderModule::OnRender() {
  const int frame = Time::frameCount();
  const bool wanted =
      m_bRenderEveryFrame ||
      std::any_of(m_Snapshots.begin(), m_Snapshots.end(), [frame](const SnapshotRequest& s) { return s.frame == frame; });
  // Asked only for a frame to draw: asking opens a context that waits for its first use.
  if (!wanted || !GraphicsDevice::isActive()) return;
  // The flag is set whatever the backend, so this is decided once, on the first frame drawn.
  if (!m_bWarmedUp && GraphicsDevice::backend() == GraphicsBackend::Window) Graphics::WarmUp();
  m_bWarmedUp = true;
  RenderFrame();
}

void RenderModule::OnAfterRender() {
  const int frame = Time::frameCount();
  for (const SnapshotRequest& s : m_Snapshots) {
    if (s.frame != frame) continue;
    if (!GraphicsDevice::isActive()) {
      Log::Error("[Render] Snapshot of frame {0} not written to \"{1}\": nothing is rendered", frame, s.file);
      // A frame that could not be captured is recorded as failed, and the loop goes on to other
      // requests for the same frame.
      m_Failed.push_back(s.file);
      continue;
    }
    Graphics::SetRenderTarget(nullptr);
    const std::vector<Color32> pixels =
        Graphics::ReadPixels(0, 0, GraphicsDevice::screenWidth(), GraphicsDevice::screenHeight());
    if (PngFile::Write(s.file, GraphicsDevice::screenWidth(), GraphicsDevice::screenHeight(), pixels)) {
      m_Written.push_back(s.file);
      Log::Info("[Render] Snapshot of frame {0} written to \"{1}\"", frame, s.file);
      Trace::Write("file_written", {{"path", s.file}});
    } else {
      m_Failed.push_back(s.file);  // PngFile said why
    }
  }
  // Presenting comes after the read-back, because a back buffer's contents are undefined once it
  // has been swapped.
  if (m_bRenderEveryFrame) GraphicsDevice::Present();
}

}  // namespace engine
