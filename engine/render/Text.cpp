#include "engine/render/Text.h"

#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

#include <cmath>

namespace engine {

void Text::Refresh(float scale) {
  if (!m_Font) m_Font = Font::GetDefault();
  const int pixels = std::max(1, static_cast<int>(std::lround(m_nFontSize * scale)));
  if (m_Texture && m_RenderedText == m_Text && m_nRenderedPixels == pixels && m_RenderedFont == m_Font.get()) return;
  m_Texture = m_Font && !m_Text.empty() ? m_Font->RenderText(m_Text, pixels) : nullptr;
  m_RenderedText = m_Text;
  m_nRenderedPixels = pixels;
  m_RenderedFont = m_Font.get();
  m_fRenderedScale = scale;
}

glm::vec2 Text::preferredSize() {
  Canvas* c = canvas();
  Refresh(c ? c->scaleFactor() : 1.0f);
  if (!m_Texture) return glm::vec2(0.0f);
  return glm::vec2(m_Texture->width(), m_Texture->height()) / m_fRenderedScale;
}

std::shared_ptr<Texture> Text::mainTexture() { return m_Texture; }

void Text::BuildQuads(const UIRect& rect, std::vector<Quad>& quads) {
  const glm::vec2 size = preferredSize();
  if (!m_Texture) return;
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  glm::vec2 at;
  at.x = column == 0 ? rect.min.x : column == 1 ? rect.min.x + (rect.size.x - size.x) * 0.5f : rect.max().x - size.x;
  at.y = row == 0 ? rect.max().y - size.y : row == 1 ? rect.min.y + (rect.size.y - size.y) * 0.5f : rect.min.y;
  // Whole pixels keep the glyphs as sharp as they were rasterised.
  const float s = m_fRenderedScale;
  at = glm::round(at * s) / s;
  quads.push_back({at, at + size, glm::vec4(0, 0, 1, 1)});
}

}  // namespace engine
