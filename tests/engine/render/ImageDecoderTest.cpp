/*
 * Feeds PNG and JPEG bytes to Texture2D::LoadImage, and one oversized PNG straight to DecodeImage,
 * then checks the size, row order and pixels that come back. The PNGs come from the engine's own
 * encoder; the JPEG comes from the stb writer, which is compiled into this file with internal
 * linkage. Input that fails to decode must still leave a texture of a known size.
 */
#include "engine/render/ImageDecoder.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

namespace {

using engine::Color32;

std::vector<uint8_t> Jpeg(int width, int height) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width * height * 3), 200);
  std::vector<uint8_t> out;
  // The writer hands over its output in pieces, so the callback appends each one to the vector
  // passed as its context.
  stbi_write_jpg_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<uint8_t*>(data);
        static_cast<std::vector<uint8_t>*>(context)->insert(static_cast<std::vector<uint8_t>*>(context)->end(), bytes,
                                                            bytes + size);
      },
      &out, width, height, 3, rgb.data(), 90);
  return out;
}

TEST(ImageDecoder, PngBytesDecodeWithTheBottomRowFirst) {
  // Row 0 (bottom) red, row 1 (top) blue, as textures keep them.
  const std::vector<Color32> pixels = {Color32(255, 0, 0, 255), Color32(255, 0, 0, 255), Color32(0, 0, 255, 128),
                                       Color32(0, 0, 255, 128)};
  const auto png = engine::PngFile::Encode(2, 2, pixels);
  // Starting at 1 by 1 shows that loading resizes the texture.
  engine::Texture2D texture(1, 1);
  ASSERT_TRUE(texture.LoadImage(png));
  EXPECT_EQ(texture.width(), 2);
  EXPECT_EQ(texture.height(), 2);
  EXPECT_EQ(texture.GetPixels32(), pixels);
}

TEST(ImageDecoder, JpegBytesTakeTheImagesSize) {
  engine::Texture2D texture(1, 1);
  ASSERT_TRUE(texture.LoadImage(Jpeg(9, 8)));
  EXPECT_EQ(texture.width(), 9);
  EXPECT_EQ(texture.height(), 8);
  // JPEG is lossy, so the flat grey of 200 is compared with a tolerance; the three-channel source
  // must come back opaque.
  EXPECT_NEAR(texture.GetPixel(4, 4).r, 200, 3);
  EXPECT_EQ(texture.GetPixel(4, 4).a, 255);
}

TEST(ImageDecoder, BytesItCannotDecodeLeaveTheEightByEightErrorPicture) {
  auto png = engine::PngFile::Encode(16, 16, std::vector<Color32>(256, Color32(1, 2, 3, 255)));
  // Half the file still holds the PNG signature, so this case looks like a PNG at first and fails
  // later than the four stray bytes do.
  const std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  const std::vector<std::vector<uint8_t>> cases = {{}, {1, 2, 3, 4}, truncated};
  for (const auto& bytes : cases) {
    // The 20 by 20 start matches neither the source nor the error picture, so a size of 8 can only
    // come from the failed load.
    engine::Texture2D texture(20, 20);
    EXPECT_FALSE(texture.LoadImage(bytes)) << bytes.size();
    EXPECT_EQ(texture.width(), 8);
    EXPECT_EQ(texture.height(), 8);
    EXPECT_EQ(texture.GetPixels32().size(), 64u);
  }
}

TEST(ImageDecoder, AnImageClaimingMoreThanTheSideLimitIsRefusedBeforeDecoding) {
  // A whole image, one pixel wider than the limit.
  auto png = engine::PngFile::Encode(engine::kMaxDecodedImageSide + 1, 1,
                                     std::vector<Color32>(engine::kMaxDecodedImageSide + 1, Color32()));
  // The -1 values and the empty vector show that a refusal writes none of the outputs.
  int w = -1, h = -1;
  std::vector<Color32> pixels;
  EXPECT_FALSE(engine::DecodeImage(png, w, h, pixels));
  EXPECT_EQ(w, -1);
  EXPECT_TRUE(pixels.empty());
}

}  // namespace
