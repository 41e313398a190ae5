#pragma once
// A UI label: one or more lines of text in a font, aligned in its rectangle. The
// text is rasterised at the canvas's pixel scale into a texture, again only when
// the text, size, font or scale change (or, for a wrapped or best-fit label, its
// rectangle's size).
#include "engine/render/Graphic.h"

#include <string>
#include <vector>

namespace engine {

class Font;
class Texture2D;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
// Wrap: lines break between words (inside a word too long for a line) to fit the
// rectangle's width, each line aligned on its own. Overflow: lines as written.
enum class HorizontalWrapMode { Wrap, Overflow };

class Text final : public Graphic {
public:
  const std::string& text() const { return m_Text; }
  void SetText(std::string text) { m_Text = std::move(text); }
  int fontSize() const { return m_nFontSize; }
  void SetFontSize(int size) { m_nFontSize = size; }
  const std::shared_ptr<Font>& font() const { return m_Font; }
  void SetFont(std::shared_ptr<Font> font) { m_Font = std::move(font); }
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Overflow;
  // On: a text too big for the rectangle is set smaller, from the font size down to
  // at least resizeTextMinSize, until it fits.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;

  // Size of the current text in canvas units.
  glm::vec2 preferredSize();
  // The font size the text is set in: the font size, or the best fit's.
  int fontSizeUsed();

protected:
  std::shared_ptr<Texture> mainTexture() override;
  void BuildQuads(const UIRect& rect, std::vector<Quad>& quads) override;

private:
  struct Lines;
  void Refresh(float scale, glm::vec2 box);
  Lines Arrange(int pixels, float boxWidthPixels) const;
  bool FitsToRect() const { return horizontalOverflow == HorizontalWrapMode::Wrap || resizeTextForBestFit; }

  std::string m_Text;
  int m_nFontSize = 14;
  std::shared_ptr<Font> m_Font;
  std::shared_ptr<Texture2D> m_Texture;
  std::string m_RenderedText;
  int m_nRenderedPixels = 0;
  const Font* m_RenderedFont = nullptr;
  float m_fRenderedScale = 1.0f;
  // Wrapped or best-fit labels only: what they were last fitted to and the result.
  glm::vec2 m_RenderedBox{-1.0f};
  bool m_bRenderedWrap = false, m_bRenderedBestFit = false;
  int m_nRenderedMinSize = 0;
  int m_nFontSizeUsed = 0;
  std::vector<int> m_LineWidths;  // pixels, one per line of the texture
};

}  // namespace engine
