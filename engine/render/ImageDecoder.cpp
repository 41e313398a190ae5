/*
 * Checks the size an image claims, has stb_image decode it to four channels and turns the rows
 * over into a local buffer, which reaches the caller only when everything has succeeded.
 */
#include "engine/render/ImageDecoder.h"

#include <climits>
#include <cstring>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#define STBI_MAX_DIMENSIONS engine::kMaxDecodedImageSide
// The library is C written for its own warning set.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

bool DecodeImage(std::span<const uint8_t> encoded, int& width, int& height, std::vector<Color32>& pixels) {
  // stb_image takes the length as an int, so a longer buffer could not be passed on whole.
  if (encoded.empty() || encoded.size() > static_cast<size_t>(INT_MAX)) return false;
  const auto* data = encoded.data();
  const int size = static_cast<int>(encoded.size());
  int w = 0, h = 0, channels = 0;
  // Reads only the header, so an oversized image is refused before its pixels are decoded.
  if (!stbi_info_from_memory(data, size, &w, &h, &channels) || w <= 0 || h <= 0 || w > kMaxDecodedImageSide ||
      h > kMaxDecodedImageSide)
    return false;
  // The final 4 asks for RGBA whatever the file holds; `channels` still receives the file's own
  // count.
  std::unique_ptr<stbi_uc, void (*)(void*)> decoded(stbi_load_from_memory(data, size, &w, &h, &channels, 4),
                                                   stbi_image_free);
  if (!decoded) return false;
  // stb gives the top row first; textures keep the bottom row first.
  std::vector<Color32> read(static_cast<size_t>(w) * static_cast<size_t>(h));
  const size_t row = static_cast<size_t>(w) * 4;
  // For h = 3, source rows 0, 1, 2 land in rows 2, 1, 0.
  for (int y = 0; y < h; ++y)
    std::memcpy(&read[static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w)], decoded.get() + row * static_cast<size_t>(y), row);
  width = w;
  height = h;
  pixels = std::move(read);
  return true;
}

}  // namespace engine
