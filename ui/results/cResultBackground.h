#pragma once
// The frozen game view behind a results page: the game camera drawn once into a
// texture of the page's own, shown by a raw image, and let go when the page hides.
// Shared by the results and the game-over page.
#include <memory>

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace engine

class cResultBackground {
public:
  // Draws the camera into the texture now (made at the screen's size when missing):
  // the camera clears to its sky, draws into the texture, and gets its clear mode and
  // target back. Skipped when no frame will ever be drawn again (a headless run with no
  // snapshot to come), so such runs never open a graphics context for it.
  void Render(engine::Camera& camera);
  // Drops what was drawn and frees the texture; the image shows nothing.
  void Release();

  engine::RawImage* m_Image = nullptr;
  std::shared_ptr<engine::RenderTexture> m_RenderTexture;
};
