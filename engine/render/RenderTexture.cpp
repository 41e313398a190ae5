/*
 * Owns a framebuffer with a colour texture and, on request, a depth renderbuffer, made the first
 * time a GL name is asked for. Every set of names is tagged with the device generation it was made
 * in. When the generation moves on, the names count as gone, and the next Create makes new ones.
 */
#include "engine/render/RenderTexture.h"

#include "engine/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

// Sizes below 1 are raised to 1, so 0x0 becomes a 1x1 target.
RenderTexture::RenderTexture(int width, int height, bool depth)
    : Texture(std::max(1, width), std::max(1, height)), m_bDepth(depth) {}

RenderTexture::~RenderTexture() {
  // Drawing is sent back to the screen first, so that Graphics does not keep a pointer to a
  // destroyed target.
  if (Graphics::renderTarget() == this) Graphics::SetRenderTarget(nullptr);
  Release();
}

bool RenderTexture::IsCreated() const {
  return m_Framebuffer != 0 && m_Generation == GraphicsDevice::generation();
}

bool RenderTexture::Create() {
  if (!GraphicsDevice::isActive()) return false;
  if (IsCreated()) return true;
  // Old names are dropped without deleting them: they belong to an earlier context, and the
  // current one may use the same numbers for other objects.
  m_Texture = m_Depth = m_Framebuffer = 0;
  m_Generation = GraphicsDevice::generation();
  GLint previous = 0;
  // The binding is remembered and restored below, so a target created in the middle of drawing
  // does not redirect the draws that follow.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenTextures(1, &m_Texture);
  glBindTexture(GL_TEXTURE_2D, m_Texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  ApplySampler(true);
  glGenFramebuffers(1, &m_Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
  if (m_bDepth) {
    glGenRenderbuffers(1, &m_Depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_Width, m_Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // A new target starts transparent, not with whatever the driver left in it.
  if (status == GL_FRAMEBUFFER_COMPLETE) {
    Graphics::Clear(true, m_bDepth, Color::clear());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("[Render] (CreateRenderTexture) {0}x{1} target is incomplete (0x{2:x})", m_Width, m_Height, status);
    // The generation is already set, so this deletes the partly built objects too.
    Release();
    return false;
  }
  return true;
}

void RenderTexture::Release() {
  // GL names may only be deleted in the context that made them; otherwise they are just forgotten.
  if (m_Generation == GraphicsDevice::generation() && GraphicsDevice::isActive()) {
    if (m_Framebuffer) glDeleteFramebuffers(1, &m_Framebuffer);
    if (m_Depth) glDeleteRenderbuffers(1, &m_Depth);
    if (m_Texture) glDeleteTextures(1, &m_Texture);
  }
  m_Texture = m_Depth = m_Framebuffer = 0;
  m_Generation = -1;
}

RenderTexture* RenderTexture::active() { return Graphics::renderTarget(); }
void RenderTexture::SetActive(RenderTexture* target) { Graphics::SetRenderTarget(target); }

std::vector<Color32> RenderTexture::ReadPixels() {
  RenderTexture* previous = Graphics::renderTarget();
  Graphics::SetRenderTarget(this);
  std::vector<Color32> pixels = Graphics::ReadPixels(0, 0, m_Width, m_Height);
  // Restores the caller's target, so a read-back can happen between draws.
  Graphics::SetRenderTarget(previous);
  return pixels;
}

uint32_t RenderTexture::NativeTexture() {
  if (!Create()) return 0;
  glBindTexture(GL_TEXTURE_2D, m_Texture);
  ApplySampler(false);
  return m_Texture;
}

uint32_t RenderTexture::NativeFramebuffer() { return Create() ? m_Framebuffer : 0; }

}  // namespace engine
