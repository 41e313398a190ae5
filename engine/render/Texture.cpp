/*
 * Sets filtering and wrapping on whichever texture is bound to GL_TEXTURE_2D, so the caller must
 * bind its own first.
 */
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

namespace engine {

void Texture::ApplySampler(bool force) {
  // force is for a new GL texture, which starts with GL's own defaults.
  if (!force && !m_bSamplerDirty) return;
  const GLint filter = m_Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = m_Wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // Neither filter value reads mipmaps, so none are needed.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  m_bSamplerDirty = false;
}

}  // namespace engine
