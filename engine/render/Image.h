#pragma once
// A UI image: a colour, or a sprite tinted by it; a filled image shows only the
// fill amount of itself, from the fill origin.
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

class Image final : public Graphic {
public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical };

  const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // 0: left or bottom, 1: right or top
  float fillAmount() const { return m_fFillAmount; }
  void SetFillAmount(float amount);

protected:
  std::shared_ptr<Texture> mainTexture() override;
  void BuildQuads(const UIRect& rect, std::vector<Quad>& quads) override;

private:
  std::shared_ptr<Sprite> m_Sprite;
  float m_fFillAmount = 1.0f;
};

}  // namespace engine
