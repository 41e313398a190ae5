#pragma once
// Immediate drawing into the active target: the camera and UI passes are built on
// it, and it is the only place that sets GL draw state.
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;

class Graphics {
public:
  // Where the next draws go (null: the screen); the viewport becomes the whole target.
  static void SetRenderTarget(RenderTexture* target);
  static RenderTexture* renderTarget();
  static int targetWidth();
  static int targetHeight();
  static void SetViewport(int x, int y, int width, int height);
  static void SetViewProjection(const glm::mat4& view, const glm::mat4& projection);
  static const glm::mat4& worldToClip();

  static void Clear(bool clearColor, bool clearDepth, const Color& color);
  // The whole mesh, or one of its triangle sets.
  static void DrawMesh(Mesh& mesh, const glm::mat4& objectToWorld, Material& material,
                       const MaterialPropertyBlock* block = nullptr, int subMesh = -1);
  // Stretches the whole of `source` over the whole of `destination` (null: the
  // screen), smoothly filtered; colour only, as one textured quad ("Hidden/Stretch").
  // The active target is left as it was.
  static void Blit(RenderTexture& source, RenderTexture* destination);
  // Draws every shader once into a small target of the kind cameras draw into and
  // into the screen, and stretches one over the screen, then clears the screen. A
  // software rasteriser builds each program's code for its target on its first
  // draw, which would stall the first frame to show it; a window does this at its
  // first frame (the one that opens it).
  static void WarmUp();
  // A rectangle of the active target in RGBA8, row 0 at the bottom.
  static std::vector<Color32> ReadPixels(int x, int y, int width, int height);

  // The oldest GL error raised since the last call and clears them all; 0 when none
  // (tests check that frames leave none).
  static unsigned TakeError();

  // Draw calls since the last reset (the benchmark and tests read it).
  static int drawCalls();
  static void ResetStatistics();
};

}  // namespace engine
