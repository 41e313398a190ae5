#pragma once
// Encoded PNG and JPEG bytes to RGBA8 pixels through stb_image, row 0 at the bottom
// (the order of textures).
#include "engine/render/Color.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Pictures from outside (service avatars) are small; a larger claim is refused before
// anything is allocated for it.
inline constexpr int kMaxDecodedImageSide = 4096;

// False, with the outputs untouched, for bytes that are not a whole PNG or JPEG image
// of at most kMaxDecodedImageSide pixels a side.
bool DecodeImage(std::span<const uint8_t> encoded, int& width, int& height, std::vector<Color32>& pixels);

}  // namespace engine
