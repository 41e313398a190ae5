#pragma once
// A snapshot read back: its pixels looked up in the 1280 x 720 canvas's units.
#include "engine/render/Color.h"
#include "engine/render/PngFile.h"

#include <cstdlib>
#include <string>
#include <vector>

struct Picture {
  int width = 0, height = 0;
  std::vector<engine::Color32> pixels;

  static Picture Read(const std::string& file) {
    Picture picture;
    engine::PngFile::Read(file, picture.width, picture.height, picture.pixels);
    return picture;
  }
  // (x, y) in canvas units from the top-left corner of the 1280 x 720 canvas; the
  // picture is at the quality level's resolution, its row 0 at the bottom.
  engine::Color32 At(float x, float y) const {
    const int px = static_cast<int>(x * static_cast<float>(width) / 1280.0f);
    const int py = height - 1 - static_cast<int>(y * static_cast<float>(height) / 720.0f);
    return pixels[static_cast<size_t>(py * width + px)];
  }
};

inline bool Near(engine::Color32 c, int r, int g, int b, int tolerance = 12) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}
