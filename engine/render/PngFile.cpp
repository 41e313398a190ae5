/*
 * Converts between vectors of RGBA8 pixels whose first row is the bottom one and PNG data, using
 * libpng's simplified image API. Each call sets up its own png_image on the stack, so calls share
 * no state. All of them pass a negative row stride, which makes libpng walk the buffer from its
 * last row back to its first, so pictures keep their way up in both directions.
 */
#include "engine/render/PngFile.h"

#include "engine/Log.h"

#include <png.h>

#include <system_error>

namespace engine {

bool PngFile::Write(const std::filesystem::path& file, int width, int height, const std::vector<Color32>& pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    Log::Error("[Render] (WritePng) {0}x{1} does not match {2} pixels for \"{3}\"", width, height, pixels.size(),
               file.string());
    return false;
  }
  // libpng requires the struct zeroed and its version set before the first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // A negative stride writes the bottom row last: PNG rows run top to bottom.
  const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  const bool ok = png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), stride, nullptr) != 0;
  if (!ok) {
    Log::Error("[Render] (WritePng) Could not write \"{0}\": {1}", file.string(), image.message);
    // The error_code overload keeps the clean-up from throwing, for instance when no file was ever
    // created.
    std::error_code ec;
    std::filesystem::remove(file, ec);
  }
  png_image_free(&image);
  return ok;
}

std::vector<uint8_t> PngFile::Encode(int width, int height, const std::vector<Color32>& pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    return {};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  // First ask for the size, then write into a buffer of that size.
  png_alloc_size_t size = 0;
  std::vector<uint8_t> bytes;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), stride, nullptr)) {
    bytes.resize(size);
    // Here size goes in as the room available and comes back as the bytes written.
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), stride, nullptr)) bytes.clear();
    bytes.resize(bytes.empty() ? 0 : size);
  }
  png_image_free(&image);
  return bytes;
}

bool PngFile::Read(const std::filesystem::path& file, int& width, int& height, std::vector<Color32>& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
  // Set after the header is read, this asks libpng to convert whatever the file stores to 8-bit
  // RGBA.
  image.format = PNG_FORMAT_RGBA;
  std::vector<Color32> read(static_cast<size_t>(image.width) * image.height);
  const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_finish_read(&image, nullptr, read.data(), stride, nullptr)) {
    png_image_free(&image);
    return false;
  }
  // The outputs are assigned only once decoding has succeeded, so a failed read leaves the
  // caller's values untouched.
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  pixels = std::move(read);
  return true;
}

}  // namespace engine
