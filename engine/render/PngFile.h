#pragma once
// PNG files through libpng, as RGBA8 pixels with row 0 at the bottom (the order of
// textures and read-backs).
#include "engine/render/Color.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class PngFile {
public:
  // False (and an error in the log) when the file cannot be written; a partly
  // written file is removed.
  static bool Write(const std::filesystem::path& file, int width, int height, const std::vector<Color32>& pixels);
  // The PNG bytes of the pixels, for callers that pass them on; empty on failure.
  static std::vector<uint8_t> Encode(int width, int height, const std::vector<Color32>& pixels);
  // False when the file is missing or not a PNG.
  static bool Read(const std::filesystem::path& file, int& width, int& height, std::vector<Color32>& pixels);
};

}  // namespace engine
