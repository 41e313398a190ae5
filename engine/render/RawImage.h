#pragma once
// A UI image of a whole texture (or a part of it given in 0..1 coordinates), for
// textures made or replaced at run time such as camera targets and name textures.
#include "engine/render/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
public:
  const std::shared_ptr<Texture>& texture() const { return m_Texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height

protected:
  std::shared_ptr<Texture> mainTexture() override { return m_Texture; }
  void BuildQuads(const UIRect& rect, std::vector<Quad>& quads) override {
    quads.push_back({rect.min, rect.max(), {uvRect.x, uvRect.y, uvRect.x + uvRect.z, uvRect.y + uvRect.w}});
  }

private:
  std::shared_ptr<Texture> m_Texture;
};

}  // namespace engine
