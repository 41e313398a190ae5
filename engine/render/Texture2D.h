#pragma once
// A texture held in memory as RGBA8 pixels, row 0 at the bottom; Apply sends
// changes to the GPU on the next draw.
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture2D final : public Texture {
public:
  Texture2D(int width, int height, Color32 fill = Color32(255, 255, 255, 255));
  // A texture whose pixels `fill` makes when first needed (SetDeferredFill): it holds
  // none till then, so a large picture nobody looks at costs no memory. No fill: clear.
  Texture2D(int width, int height, std::function<void(Texture2D&)> fill);
  ~Texture2D() override;

  // Decodes a PNG or JPEG file; null (and an error in the log) when it cannot.
  static std::shared_ptr<Texture2D> Load(const std::filesystem::path& file);
  // A PNG below the content folder, shared while anyone holds it (sprites of pages).
  static std::shared_ptr<Texture2D> LoadContent(const std::string& path);
  // Decodes encoded PNG or JPEG bytes into this texture, which takes the image's size.
  // Bytes it cannot decode leave the 8 x 8 error picture and answer false.
  bool LoadImage(std::span<const uint8_t> encoded);
  // The size of the picture LoadImage leaves for bytes it cannot decode.
  static constexpr int kErrorPictureSize = 8;
  // A shared 1x1 white texture: what an unset texture property samples.
  static Texture2D* whiteTexture();

  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 c);
  const std::vector<Color32>& GetPixels32() const;
  void SetPixels32(std::vector<Color32> pixels);
  // Copies a rectangle of the active render target (or the screen) into this
  // texture at (destX, destY); Apply still has to follow.
  void ReadPixels(int x, int y, int width, int height, int destX, int destY);
  // Resizes, dropping the pixels (filled with transparent black).
  void Reinitialize(int width, int height);
  void Apply() { m_bDirty = true; }

  // The pixels are made by `fill` when first needed (read, or drawn), not now: work
  // whose result may never be looked at, such as a render in a run that draws
  // nothing. Setting the pixels first drops it. A fill that draws with GL is run
  // before the frame's drawing starts (RunDeferredFills); one that only paints
  // pixels waits until the texture is first read or bound, so a page's pictures
  // are painted when the page is first drawn, not all in the frame that built them.
  enum class FillWork { Paints, Renders };
  void SetDeferredFill(std::function<void(Texture2D&)> fill, FillWork work = FillWork::Renders);
  bool HasDeferredFill() const { return static_cast<bool>(m_DeferredFill); }
  // Runs every rendering fill still waiting, oldest first: the render step calls it
  // before it draws anything, as a fill that renders must not run mid-draw.
  static void RunDeferredFills();

  uint32_t NativeTexture() override;

private:
  void Fill() const;
  void DropFill();

  mutable std::vector<Color32> m_Pixels;  // empty while a fill waits
  mutable std::function<void(Texture2D&)> m_DeferredFill;
  uint32_t m_Name = 0;
  int m_Generation = -1;
  bool m_bDirty = true;
  bool m_bAllocated = false;
};

}  // namespace engine
