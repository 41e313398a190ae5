/*
 * Sets a label's text into lines, rasterises it into one texture and cuts that into quads for
 * drawing. BuildQuads asks preferredSize, which runs Refresh; Refresh calls Arrange only when the
 * label wraps or uses best fit, and then has the font render the result. The m_Rendered fields
 * remember the inputs of the last rendering, so unchanged labels keep their texture. Layout works
 * in pixels, and sizes are divided by the rendered scale to get back to canvas units.
 */
#include "engine/render/Text.h"

#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace engine {

namespace {

// Size 14 at scale 1.5 gives 21 pixels; a result that rounds to 0 is raised to 1.
int PixelsOf(int fontSize, float scale) { return std::max(1, static_cast<int>(std::lround(fontSize * scale))); }

// Bytes of the UTF-8 character starting at `at`, so a broken word never splits one.
size_t CharLength(std::string_view s, size_t at) {
  // Continuation bytes look like 10xxxxxx, so the scan stops at the next lead byte or the end. The
  // result is at least 1, which keeps the callers' loops moving.
  size_t end = at + 1;
  while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
  return end - at;
}

}  // namespace

// The text as it is set: its lines and their widths in pixels.
struct Text::Lines {
  // text and widths run in parallel, one entry per line; Add keeps them the same length.
  std::vector<std::string> text;
  std::vector<int> widths;
  int lineHeight = 0;

  void Add(std::string line, int width) {
    text.push_back(std::move(line));
    widths.push_back(width);
  }
  bool FitIn(glm::vec2 box) const {
    for (int w : widths)
      if (static_cast<float>(w) > box.x) return false;
    return static_cast<float>(lineHeight) * static_cast<float>(text.size()) <= box.y;
  }
  std::string Joined() const {
    std::string all;
    // No newline follows the last line, so the rendered text has as many lines as there are
    // widths, which BuildQuads relies on when it slices the texture.
    for (size_t i = 0; i < text.size(); ++i) all += (i ? "\n" : "") + text[i];
    return all;
  }
};

// Needs a font, which Refresh checks first. Without wrapping, lines break only at newlines and
// maxWidth is ignored.
Text::Lines Text::Arrange(int pixels, float maxWidth) const {
  Font& font = *m_Font;
  // The font sets glyphs side by side by their advances, so widths add up.
  auto width = [&](std::string_view s) { return font.MeasureText(s, pixels).x; };
  Lines out;
  out.lineHeight = font.MeasureText("", pixels).y;
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  const int space = width(" ");
  std::string_view rest = m_Text;
  while (true) {
    const size_t newline = rest.find('\n');
    const std::string_view paragraph = rest.substr(0, newline);
    if (!wrap) {
      out.Add(std::string(paragraph), width(paragraph));
    } else {
      std::string line;
      int lineWidth = 0;
      for (size_t at = 0; at < paragraph.size();) {
        const size_t end = std::min(paragraph.find(' ', at), paragraph.size());
        std::string_view word = paragraph.substr(at, end - at);
        at = end + 1;
        // Runs of spaces give empty words, so "a  b" is set as "a b" when wrapped.
        if (word.empty()) continue;
        int wordWidth = width(word);
        if (!line.empty() && static_cast<float>(lineWidth + space + wordWidth) <= maxWidth) {
          line.append(" ").append(word);
          lineWidth += space + wordWidth;
          continue;
        }
        if (!line.empty()) out.Add(std::move(line), lineWidth);
        // A word wider than a whole line is broken where the line is full.
        while (static_cast<float>(wordWidth) > maxWidth) {
          // One character is taken even if it is wider than the line, otherwise the loop would
          // never advance. With 10-pixel characters and a limit of 35, "abcdefgh" gives "abc" and
          // "def", and "gh" begins the next line.
          size_t cut = CharLength(word, 0);
          int cutWidth = width(word.substr(0, cut));
          while (cut < word.size()) {
            const size_t next = cut + CharLength(word, cut);
            const int nextWidth = cutWidth + width(word.substr(cut, next - cut));
            if (static_cast<float>(nextWidth) > maxWidth) break;
            cut = next;
            cutWidth = nextWidth;
          }
          // All that is left is a single character too wide for the line, so it becomes the
          // current line as it is.
          if (cut >= word.size()) break;
          out.Add(std::string(word.substr(0, cut)), cutWidth);
          word.remove_prefix(cut);
          wordWidth -= cutWidth;
        }
        line = std::string(word);
        lineWidth = wordWidth;
      }
      out.Add(std::move(line), lineWidth);  // an empty paragraph keeps its blank line
    }
    if (newline == std::string_view::npos) break;
    // A text ending in a newline leaves an empty rest, which adds one last blank line.
    rest.remove_prefix(newline + 1);
  }
  return out;
}

void Text::Refresh(float scale, glm::vec2 box) {
  if (!m_Font) m_Font = Font::GetDefault();
  const int pixels = PixelsOf(m_nFontSize, scale);
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  const bool fitted = FitsToRect();
  // The box and the minimum size count only for fitted labels, so resizing the rectangle of a
  // plain label does not render it again.
  if (m_Texture && m_RenderedText == m_Text && m_nRenderedPixels == pixels && m_RenderedFont == m_Font.get() &&
      m_bRenderedWrap == wrap && m_bRenderedBestFit == resizeTextForBestFit &&
      (!fitted || (m_RenderedBox == box && m_nRenderedMinSize == resizeTextMinSize)))
    return;
  // Reset because an earlier best fit may have left a smaller size here.
  m_nFontSizeUsed = m_nFontSize;
  m_LineWidths.clear();
  if (!m_Font || m_Text.empty()) {
    m_Texture = nullptr;
  } else if (!fitted) {
    m_Texture = m_Font->RenderText(m_Text, pixels);
  } else {
    // A rectangle not laid out yet (no size) sets no limit.
    constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    // The box comes in canvas units and is scaled to pixels to match the measured widths.
    const glm::vec2 limit(box.x > 0.0f ? box.x * scale : kNoLimit, box.y > 0.0f ? box.y * scale : kNoLimit);
    Lines lines = Arrange(pixels, limit.x);
    // Tries one size at a time, wrapping anew for each. From 20 with a minimum of 10 it goes 19,
    // 18 and so on, and stays at 10 even if the text still does not fit.
    if (resizeTextForBestFit)
      for (int size = m_nFontSize - 1; size >= std::max(1, resizeTextMinSize) && !lines.FitIn(limit); --size) {
        lines = Arrange(PixelsOf(size, scale), limit.x);
        m_nFontSizeUsed = size;
      }
    m_Texture = m_Font->RenderText(lines.Joined(), PixelsOf(m_nFontSizeUsed, scale));
    // Filled only for fitted labels; these widths belong to the same pixel size as the texture
    // just rendered.
    m_LineWidths = std::move(lines.widths);
  }
  m_RenderedText = m_Text;
  m_nRenderedPixels = pixels;
  m_RenderedFont = m_Font.get();
  m_fRenderedScale = scale;
  m_RenderedBox = box;
  m_bRenderedWrap = wrap;
  m_bRenderedBestFit = resizeTextForBestFit;
  m_nRenderedMinSize = resizeTextMinSize;
}

glm::vec2 Text::preferredSize() {
  Canvas* c = canvas();
  Refresh(c ? c->scaleFactor() : 1.0f, rect().size);
  if (!m_Texture) return glm::vec2(0.0f);
  return glm::vec2(m_Texture->width(), m_Texture->height()) / m_fRenderedScale;
}

int Text::fontSizeUsed() {
  // Called for its refresh, which sets the size returned below.
  preferredSize();
  return m_nFontSizeUsed;
}

// Does not refresh: this is the texture of the last Refresh, null for an empty text.
std::shared_ptr<Texture> Text::mainTexture() { return m_Texture; }

void Text::BuildQuads(const UIRect& rect, std::vector<Quad>& quads) {
  const glm::vec2 size = preferredSize();
  if (!m_Texture) return;
  // The anchors are listed row by row, three to a row: MiddleRight is 5, giving column 2 and row
  // 1. Row 0 is the top, where y is largest.
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  auto alignedX = [&](float width) {
    return column == 0 ? rect.min.x : column == 1 ? rect.min.x + (rect.size.x - width) * 0.5f : rect.max().x - width;
  };
  glm::vec2 at;
  at.x = alignedX(size.x);
  at.y = row == 0 ? rect.max().y - size.y : row == 1 ? rect.min.y + (rect.size.y - size.y) * 0.5f : rect.min.y;
  // Whole pixels keep the glyphs as sharp as they were rasterised.
  const float s = m_fRenderedScale;
  if (horizontalOverflow != HorizontalWrapMode::Wrap || m_LineWidths.empty()) {
    at = glm::round(at * s) / s;
    quads.push_back({at, at + size, glm::vec4(0, 0, 1, 1)});
    return;
  }
  // Wrapped: each line is aligned on its own. A line's quad keeps the texture's whole
  // width, so no glyph overhanging its advance is cut off.
  const float lines = static_cast<float>(m_LineWidths.size());
  const float lineHeight = size.y / lines;
  for (size_t i = 0; i < m_LineWidths.size(); ++i) {
    glm::vec2 lineAt(alignedX(static_cast<float>(m_LineWidths[i]) / s), at.y + size.y - lineHeight * static_cast<float>(i + 1));
    lineAt = glm::round(lineAt * s) / s;
    const float v0 = 1.0f - static_cast<float>(i + 1) / lines, v1 = 1.0f - static_cast<float>(i) / lines;
    quads.push_back({lineAt, lineAt + glm::vec2(size.x, lineHeight), glm::vec4(0, v0, 1, v1)});
  }
}

}  // namespace engine
