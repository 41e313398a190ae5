/*
 * Loads a font face through FreeType and turns UTF-8 text into sizes and textures. MeasureText()
 * and RenderText() both go through Arrange(), which decodes the text and places a pen position per
 * glyph, so the measured size agrees with the drawn one. The face carries changing state, its
 * pixel size and its current glyph, so both hold the font's lock for the whole call.
 */
#include "engine/render/Font.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Texture2D.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Decodes UTF-8; a malformed byte stands for itself, so bad text still shows.
std::vector<char32_t> DecodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // The lead byte keeps only its payload bits, and the loop below appends six from each
    // following byte: E2 82 AC starts as 2, becomes 0x82, then 0x20AC, the euro sign.
    char32_t c = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
    if (extra > 0 && i + static_cast<size_t>(extra) >= s.size()) extra = -1;  // cut short
    for (int k = 1; k <= extra && extra > 0; ++k) {
      const auto nb = static_cast<unsigned char>(s[i + k]);
      if ((nb & 0xC0) != 0x80) {
        extra = -1;
        break;
      }
      c = (c << 6) | (nb & 0x3F);
    }
    // Only the lead byte is consumed, so decoding picks up again at the very next byte. A lone
    // 0xE9 comes out as code point 0xE9.
    if (extra < 0) {
      out.push_back(b);
      ++i;
    } else {
      out.push_back(c);
      i += static_cast<size_t>(extra) + 1;
    }
  }
  return out;
}

}  // namespace

struct Font::Layout {
  struct Glyph {
    char32_t code;
    int x, line;  // pen position in pixels and line index
  };
  std::vector<Glyph> glyphs;
  int width = 0, lines = 1, lineHeight = 0, ascent = 0;
};

// The face goes first, because closing the library also frees its faces. Either pointer is null
// when Load() stopped early.
Font::~Font() {
  if (m_Face) FT_Done_Face(static_cast<FT_Face>(m_Face));
  if (m_Library) FT_Done_FreeType(static_cast<FT_Library>(m_Library));
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
  // Owned from the start, so an early return below releases the library through the destructor.
  std::shared_ptr<Font> font(new Font());
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    Log::Error("[Render] (LoadFont) FreeType did not start");
    return nullptr;
  }
  font->m_Library = library;
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
    Log::Error("[Render] (LoadFont) \"{0}\" is missing or not a font", file.string());
    return nullptr;
  }
  font->m_Face = face;
  return font;
}

std::shared_ptr<Font> Font::GetDefault() {
  static std::mutex lock;
  // Held weakly: the font is unloaded when its last user drops it, and the next call loads it
  // again.
  static std::weak_ptr<Font> cached;
  static std::filesystem::path failed;  // a missing font is reported once, not every frame
  std::lock_guard guard(lock);
  if (auto font = cached.lock()) return font;
  const auto path = Resources::Resolve("render/fonts/DejaVuSans.ttf");
  if (path == failed) return nullptr;
  auto font = Load(path);
  if (!font) failed = path;
  cached = font;
  return font;
}

// Expects the caller to hold m_Lock, and leaves the face at this pixel size, which RenderText()
// relies on when it rasterises. FreeType gives these metrics in 1/64 pixel, hence the shifts: 1216
// >> 6 is 19 pixels. A trailing newline counts as one more line.
Font::Layout Font::Arrange(std::string_view utf8, int pixelSize) {
  auto face = static_cast<FT_Face>(m_Face);
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1, pixelSize)));
  Layout layout;
  layout.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  layout.lineHeight = static_cast<int>(face->size->metrics.height >> 6);
  int pen = 0, line = 0;
  for (char32_t c : DecodeUtf8(utf8)) {
    if (c == U'\n') {
      layout.width = std::max(layout.width, pen);
      pen = 0;
      ++line;
      continue;
    }
    // A character that fails to load takes no space.
    if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) != 0) continue;
    layout.glyphs.push_back({c, pen, line});
    pen += static_cast<int>(face->glyph->advance.x >> 6);
  }
  layout.width = std::max(layout.width, pen);
  layout.lines = line + 1;
  return layout;
}

glm::ivec2 Font::MeasureText(std::string_view utf8, int pixelSize) {
  std::lock_guard guard(m_Lock);
  const Layout layout = Arrange(utf8, pixelSize);
  return {layout.width, layout.lines * layout.lineHeight};
}

std::shared_ptr<Texture2D> Font::RenderText(std::string_view utf8, int pixelSize) {
  std::lock_guard guard(m_Lock);
  const Layout layout = Arrange(utf8, pixelSize);
  const int width = std::max(1, layout.width), height = std::max(1, layout.lines * layout.lineHeight);
  auto texture = std::make_shared<Texture2D>(width, height, Color32(255, 255, 255, 0));
  auto face = static_cast<FT_Face>(m_Face);
  std::vector<Color32> pixels = texture->GetPixels32();
  for (const Layout::Glyph& g : layout.glyphs) {
    if (FT_Load_Char(face, g.code, FT_LOAD_RENDER) != 0) continue;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int left = g.x + face->glyph->bitmap_left;
    const int top = g.line * layout.lineHeight + layout.ascent - face->glyph->bitmap_top;  // from the top
    for (unsigned row = 0; row < bitmap.rows; ++row)
      for (unsigned col = 0; col < bitmap.width; ++col) {
        const int x = left + static_cast<int>(col), yTop = top + static_cast<int>(row);
        // A glyph may reach outside its advance or line box, for example to the left of the first
        // pen position; those pixels are dropped.
        if (x < 0 || x >= width || yTop < 0 || yTop >= height) continue;
        const uint8_t coverage = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + col];
        // FreeType rows run downwards here and the texture's upwards, so the row is flipped: in a
        // texture 20 high, yTop 0 lands in row 19. Taking the larger coverage keeps overlapping
        // neighbours from erasing each other.
        Color32& p = pixels[static_cast<size_t>(height - 1 - yTop) * width + x];
        p.a = std::max(p.a, coverage);
      }
  }
  texture->SetPixels32(std::move(pixels));
  return texture;
}

}  // namespace engine
