#pragma once
// An off-screen colour target (RGBA8) with an optional depth buffer. Cameras draw
// into it; ReadPixels copies it back in RGBA8, row 0 at the bottom.
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <vector>

namespace engine {

class RenderTexture final : public Texture {
public:
  RenderTexture(int width, int height, bool depth = true);
  ~RenderTexture() override;

  bool hasDepth() const { return m_bDepth; }
  // Makes the GL objects now (they are otherwise made on first use).
  bool Create();
  // Frees the GL objects; the next use makes them again, cleared.
  void Release();
  bool IsCreated() const;

  // The target that draws and reads go to; null is the screen.
  static RenderTexture* active();
  static void SetActive(RenderTexture* target);

  // The whole target, width x height pixels.
  std::vector<Color32> ReadPixels();

  uint32_t NativeTexture() override;
  uint32_t NativeFramebuffer();

private:
  bool m_bDepth;
  uint32_t m_Texture = 0, m_Depth = 0, m_Framebuffer = 0;
  int m_Generation = -1;
};

}  // namespace engine
