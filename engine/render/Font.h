#pragma once
// A TrueType font rasterised by FreeType. Text becomes a texture: white, with the
// glyph coverage as alpha, so a material colour tints it.
#include <glm/glm.hpp>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

namespace engine {

class Texture2D;

class Font {
public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Null (and an error in the log) when the file is missing or not a font.
  static std::shared_ptr<Font> Load(const std::filesystem::path& file);
  // The font shipped with the game content ("render/fonts/DejaVuSans.ttf").
  static std::shared_ptr<Font> GetDefault();

  // Size in pixels of UTF-8 text (lines split at '\n') at `pixelSize`.
  glm::ivec2 MeasureText(std::string_view utf8, int pixelSize);
  // The text's own size; an empty text gives a 1x1 transparent texture.
  std::shared_ptr<Texture2D> RenderText(std::string_view utf8, int pixelSize);

private:
  Font() = default;
  struct Layout;
  Layout Arrange(std::string_view utf8, int pixelSize);

  std::mutex m_Lock;
  void* m_Library = nullptr;  // FT_Library
  void* m_Face = nullptr;     // FT_Face
};

}  // namespace engine
