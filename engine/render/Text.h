#pragma once
// A UI label: one or more lines of text in a font, aligned in its rectangle. The
// text is rasterised at the canvas's pixel scale into a texture, again only when
// the text, size, font or scale change.
#include "engine/render/Graphic.h"

#include <string>

namespace engine {

class Font;
class Texture2D;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text final : public Graphic {
public:
  const std::string& text() const { return m_Text; }
  void SetText(std::string text) { m_Text = std::move(text); }
  int fontSize() const { return m_nFontSize; }
  void SetFontSize(int size) { m_nFontSize = size; }
  const std::shared_ptr<Font>& font() const { return m_Font; }
  void SetFont(std::shared_ptr<Font> font) { m_Font = std::move(font); }
  TextAnchor alignment = TextAnchor::UpperLeft;

  // Size of the current text in canvas units.
  glm::vec2 preferredSize();

protected:
  std::shared_ptr<Texture> mainTexture() override;
  void BuildQuads(const UIRect& rect, std::vector<Quad>& quads) override;

private:
  void Refresh(float scale);

  std::string m_Text;
  int m_nFontSize = 14;
  std::shared_ptr<Font> m_Font;
  std::shared_ptr<Texture2D> m_Texture;
  std::string m_RenderedText;
  int m_nRenderedPixels = 0;
  const Font* m_RenderedFont = nullptr;
  float m_fRenderedScale = 1.0f;
};

}  // namespace engine
