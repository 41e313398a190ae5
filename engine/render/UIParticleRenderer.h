#pragma once
// Draws the particle system on its object as part of the canvas, each particle a
// square of its size in canvas units tinted by this graphic's colour. It takes no
// touches.
#include "engine/render/Graphic.h"

namespace engine {

class UIParticleRenderer final : public Graphic {
public:
  UIParticleRenderer() { raycastTarget = false; }

protected:
  std::shared_ptr<Texture> mainTexture() override;
  void BuildQuads(const UIRect& rect, std::vector<Quad>& quads) override;
};

}  // namespace engine
