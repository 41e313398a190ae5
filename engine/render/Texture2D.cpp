/*
 * Keeps a picture as pixels in memory and copies it to a GL texture when NativeTexture is called
 * with changes marked. Pixels come from a file, from encoded bytes, from direct writes or from a
 * deferred fill, and reading them or writing a single one runs a waiting fill first. Writing
 * pixels does not mark the texture changed, so Apply must follow before a texture already uploaded
 * shows them. Textures whose fill renders also wait in one shared list, which RunDeferredFills
 * empties.
 */
#include "engine/render/Texture2D.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PngFile.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

namespace {
// Textures whose rendering fill waits, oldest first.
std::vector<Texture2D*>& Deferred() {
  static std::vector<Texture2D*> deferred;
  return deferred;
}
}  // namespace

// Sizes below 1 become 1, so GetPixel's clamp has a valid range.
Texture2D::Texture2D(int width, int height, Color32 fill)
    : Texture(std::max(1, width), std::max(1, height)),
      m_Pixels(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height), fill) {}

Texture2D::Texture2D(int width, int height, std::function<void(Texture2D&)> fill)
    : Texture(std::max(1, width), std::max(1, height)) {
  if (fill) SetDeferredFill(std::move(fill), FillWork::Paints);
  else m_Pixels.assign(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height), Color32(0, 0, 0, 0));
}

Texture2D::~Texture2D() {
  if (m_DeferredFill) std::erase(Deferred(), this);
  // A name counts only in the device generation that made it: in a later one the same number could
  // belong to another texture.
  if (m_Name && m_Generation == GraphicsDevice::generation()) glDeleteTextures(1, &m_Name);
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::filesystem::path& file) {
  int w = 0, h = 0;
  std::vector<Color32> pixels;
  if (!PngFile::Read(file, w, h, pixels)) {
    Log::Error("[Render] (LoadTexture) Could not read the image \"{0}\"", file.string());
    return nullptr;
  }
  auto texture = std::make_shared<Texture2D>(w, h);
  // A new texture starts dirty, so no Apply is needed here.
  texture->SetPixels32(std::move(pixels));
  return texture;
}

bool Texture2D::LoadImage(std::span<const uint8_t> encoded) {
  int w = 0, h = 0;
  std::vector<Color32> pixels;
  if (!DecodeImage(encoded, w, h, pixels)) {
    // A loud magenta and white checker: plainly not the picture that was asked for.
    Reinitialize(kErrorPictureSize, kErrorPictureSize);
    for (int y = 0; y < kErrorPictureSize; ++y)
      for (int x = 0; x < kErrorPictureSize; ++x)
        SetPixel(x, y, (x + y) % 2 ? Color32(255, 0, 255, 255) : Color32(255, 255, 255, 255));
    Apply();
    return false;
  }
  // Reinitialize comes first: it drops a waiting fill and sizes m_Pixels to w x h, the count
  // SetPixels32 checks against.
  Reinitialize(w, h);
  SetPixels32(std::move(pixels));
  Apply();
  return true;
}

std::shared_ptr<Texture2D> Texture2D::LoadContent(const std::string& path) {
  return Resources::Load<Texture2D>(path, [](const std::filesystem::path& file) { return Load(file); });
}

Texture2D* Texture2D::whiteTexture() {
  static auto* white = new Texture2D(1, 1);  // kept to the end, with the context
  return white;
}

void Texture2D::SetDeferredFill(std::function<void(Texture2D&)> fill, FillWork work) {
  if (!fill) return DropFill();
  // Only the fills that render wait in the list the render step empties.
  std::vector<Texture2D*>& waiting = Deferred();
  // A second rendering fill keeps the texture's place in the list, and a painting one takes it
  // off.
  const bool listed = std::find(waiting.begin(), waiting.end(), this) != waiting.end();
  if (work == FillWork::Renders && !listed) waiting.push_back(this);
  if (work == FillWork::Paints && listed) std::erase(waiting, this);
  m_DeferredFill = std::move(fill);
  m_Pixels = {};
  // What the fill makes must be uploaded even if the earlier pixels already were.
  m_bDirty = true;
}

// Fill takes its texture off the list before running the function, so the loop moves on, and
// reading the front afresh each time copes with fills that add or remove other entries.
void Texture2D::RunDeferredFills() {
  // A fill that renders comes back here through the draw: the outer call runs the rest.
  static bool running = false;
  if (running) return;
  running = true;
  while (!Deferred().empty()) Deferred().front()->Fill();
  running = false;
}

void Texture2D::Fill() const {
  if (!m_DeferredFill) return;
  // Moved out first, so pixel calls made inside the fill find none waiting and do not recurse, and
  // the fill may set a new one without destroying itself while it runs.
  auto fill = std::move(m_DeferredFill);
  m_DeferredFill = nullptr;
  std::erase(Deferred(), this);
  // The fill starts from transparent black and needs to write only what it covers.
  m_Pixels.assign(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height), Color32(0, 0, 0, 0));
  fill(const_cast<Texture2D&>(*this));
}

// Discards the fill without running it, but brings the pixels back at full size, since they are
// indexed by width and height.
void Texture2D::DropFill() {
  if (!m_DeferredFill) return;
  m_DeferredFill = nullptr;
  std::erase(Deferred(), this);
  m_Pixels.assign(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height), Color32(0, 0, 0, 0));
}

const std::vector<Color32>& Texture2D::GetPixels32() const {
  Fill();
  return m_Pixels;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  Fill();
  // Reads outside take the nearest edge pixel, while SetPixel ignores writes outside: in a texture
  // 4 wide, x = 9 reads column 3.
  x = std::clamp(x, 0, m_Width - 1);
  y = std::clamp(y, 0, m_Height - 1);
  return m_Pixels[static_cast<size_t>(y) * m_Width + x];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
  Fill();
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
  m_Pixels[static_cast<size_t>(y) * m_Width + x] = c;
}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
  if (pixels.size() != m_Pixels.size()) {
    Log::Error("[Render] (SetPixels32) {0} pixels given for a {1}x{2} texture", pixels.size(), m_Width, m_Height);
    return;
  }
  DropFill();
  m_Pixels = std::move(pixels);
}

void Texture2D::ReadPixels(int x, int y, int width, int height, int destX, int destY) {
  // Read before Fill, as a fill that renders could change the target being read.
  const std::vector<Color32> read = Graphics::ReadPixels(x, y, width, height);
  if (read.empty()) return;
  Fill();
  // SetPixel drops whatever falls outside this texture, so the rectangle may overhang it.
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) SetPixel(destX + col, destY + row, read[static_cast<size_t>(row) * width + col]);
}

void Texture2D::Reinitialize(int width, int height) {
  DropFill();
  m_Width = std::max(1, width);
  m_Height = std::max(1, height);
  m_Pixels.assign(static_cast<size_t>(m_Width) * m_Height, Color32());
  // glTexSubImage2D cannot change a texture's size, so the next upload has to allocate again.
  m_bAllocated = false;
  m_bDirty = true;
}

uint32_t Texture2D::NativeTexture() {
  if (!GraphicsDevice::isActive()) return 0;
  // Runs before the bind below, since a fill that draws may bind textures of its own.
  Fill();
  // After a change of generation the old name is forgotten, not deleted, and the whole picture is
  // uploaded under a new one.
  if (m_Generation != GraphicsDevice::generation()) {
    m_Name = 0;
    m_bAllocated = false;
    m_bDirty = true;
    m_Generation = GraphicsDevice::generation();
  }
  const bool fresh = m_Name == 0;
  if (fresh) glGenTextures(1, &m_Name);
  glBindTexture(GL_TEXTURE_2D, m_Name);
  ApplySampler(fresh);
  if (m_bDirty) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!m_bAllocated) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_Pixels.data());
      m_bAllocated = true;
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, m_Pixels.data());
    }
    m_bDirty = false;
  }
  return m_Name;
}

}  // namespace engine
