// Service pictures arrive as bytes from outside. Any bytes must either decode to an image
// whose pixel count matches its size within the side limit, or leave the texture as the
// 8 x 8 error picture: never a crash or a read past the input.
#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Texture2D texture(1, 1);
  const bool decoded = texture.LoadImage(std::span<const uint8_t>(data, size));
  const int w = texture.width(), h = texture.height();
  if (static_cast<size_t>(w) * static_cast<size_t>(h) != texture.GetPixels32().size()) std::abort();
  if (!decoded && (w != engine::Texture2D::kErrorPictureSize || h != engine::Texture2D::kErrorPictureSize)) std::abort();
  if (decoded && (w > engine::kMaxDecodedImageSide || h > engine::kMaxDecodedImageSide)) std::abort();
  return 0;
}
