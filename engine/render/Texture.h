#pragma once
// Base of the textures a material can sample: a size, filtering and wrapping, and
// the GL name that the draw binds (made on first use under the current context).
#include <cstdint>

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture {
public:
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return m_Width; }
  int height() const { return m_Height; }
  FilterMode filterMode() const { return m_Filter; }
  void SetFilterMode(FilterMode mode) { m_Filter = mode; m_bSamplerDirty = true; }
  TextureWrapMode wrapMode() const { return m_Wrap; }
  void SetWrapMode(TextureWrapMode mode) { m_Wrap = mode; m_bSamplerDirty = true; }

  // The GL texture to bind, uploading pending pixels first; 0 with the null renderer.
  virtual uint32_t NativeTexture() = 0;

protected:
  Texture(int width, int height) : m_Width(width), m_Height(height) {}
  // Applies filter and wrap to the bound GL texture when they changed.
  void ApplySampler(bool force);

  int m_Width, m_Height;
  FilterMode m_Filter = FilterMode::Bilinear;
  TextureWrapMode m_Wrap = TextureWrapMode::Clamp;
  bool m_bSamplerDirty = true;
};

}  // namespace engine
