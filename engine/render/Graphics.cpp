/*
 * Issues the OpenGL calls for drawing, clearing and reading back. One shared DrawState holds the
 * target, the view-projection and the pipeline state last applied, so callers set target and
 * matrices first and later draws pick them up. DrawMesh() is where meshes reach the GPU, including
 * the full-target quads of Blit() and WarmUp(). Without an active device the drawing calls do
 * nothing, though target and matrix are still recorded.
 */
#include "engine/render/Graphics.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <optional>

namespace engine {

namespace {

struct DrawState {
  RenderTexture* target = nullptr;
  glm::mat4 worldToClip{1.0f};
  // What GL is currently set to; empty means unknown, so the next draw sets everything.
  std::optional<ShaderState> applied;
  // Device generation that `applied` belongs to.
  int appliedGeneration = -1;
  int drawCalls = 0;
};

DrawState& State() {
  static auto* state = new DrawState;  // never destroyed, like the device
  return *state;
}

// What a uniform reads when neither block, material nor global sets it: materials
// show their colour and textures untinted, and the light is a soft sun from above.
glm::vec4 DefaultVector(int property) {
  // Looked up once, then compared as plain integers on later calls.
  static const int color = Shader::PropertyToID("_Color");
  static const int lightColor = Shader::PropertyToID("_LightColor");
  static const int ambient = Shader::PropertyToID("_AmbientColor");
  static const int lightDirection = Shader::PropertyToID("_LightDirection");
  static const int mainST = Shader::PropertyToID("_MainTex_ST");
  if (property == color || property == mainST) return property == color ? glm::vec4(1.0f) : glm::vec4(1, 1, 0, 0);
  if (property == lightColor) return glm::vec4(0.75f, 0.75f, 0.72f, 1.0f);
  if (property == ambient) return glm::vec4(0.45f, 0.45f, 0.5f, 1.0f);
  if (property == lightDirection) return glm::vec4(0.3f, -1.0f, 0.45f, 0.0f);
  const std::string& name = Shader::IDToName(property);
  // Other names with this ending, such as "_DetailTex_ST", get the same default as "_MainTex_ST";
  // anything else reads zero.
  if (name.size() > 3 && name.compare(name.size() - 3, 3, "_ST") == 0) return glm::vec4(1, 1, 0, 0);
  return glm::vec4(0.0f);
}

// Issues only the GL calls that differ from the last draw. A new device generation invalidates
// that record and sets the fixed state again. Code that changes blend, depth or cull state
// elsewhere must update `applied`, as Clear() does, or a needed call here would be skipped.
void ApplyState(const ShaderState& s) {
  DrawState& d = State();
  if (d.appliedGeneration != GraphicsDevice::generation()) {
    d.applied.reset();
    d.appliedGeneration = GraphicsDevice::generation();
    glFrontFace(GL_CW);  // left-handed space: clockwise seen by the camera is the front
    // Colour blends by the source alpha; alpha itself composites "over", so translucent
    // interface drawn on an opaque frame leaves it opaque (snapshots, read-backs).
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
  }
  const ShaderState* old = d.applied ? &*d.applied : nullptr;
  if (!old || old->blend != s.blend) s.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  if (!old || old->depthTest != s.depthTest) s.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  if (!old || old->depthWrite != s.depthWrite) glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
  if (!old || old->cull != s.cull) {
    if (s.cull == CullMode::Back) {
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
    } else {
      glDisable(GL_CULL_FACE);
    }
  }
  d.applied = s;
}

}  // namespace

void Graphics::SetRenderTarget(RenderTexture* target) {
  DrawState& d = State();
  // Stored before the viewport call, since targetWidth() and targetHeight() read it. Binding a
  // target always resets the viewport to its full size, so SetViewport() has to come after.
  d.target = target;
  if (!GraphicsDevice::isActive()) return;
  const GLuint framebuffer = target ? target->NativeFramebuffer() : GraphicsDevice::screenFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, targetWidth(), targetHeight());
}

RenderTexture* Graphics::renderTarget() { return State().target; }

namespace {
// Two triangles over the whole target in clip space, the texture's corners on its own.
Mesh& TargetQuad() {
  static auto* quad = [] {
    auto* mesh = new Mesh();  // kept to the end, with the context
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles(std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    return mesh;
  }();
  return *quad;
}

// Draws the quad over the active target's viewport, in clip space.
void DrawTargetQuad(Material& material, const MaterialPropertyBlock* block) {
  DrawState& d = State();
  // The quad is already in clip space, so the caller's matrix is set aside for this draw and put
  // back after.
  const glm::mat4 worldToClip = d.worldToClip;
  d.worldToClip = glm::mat4(1.0f);
  Graphics::DrawMesh(TargetQuad(), glm::mat4(1.0f), material, block);
  d.worldToClip = worldToClip;
}
}  // namespace

// Draws the source across the whole destination, or the screen when that is null. Going back to
// the previous target also resets its viewport to full size, so a caller using a smaller one must
// set it again.
void Graphics::Blit(RenderTexture& source, RenderTexture* destination) {
  if (!GraphicsDevice::isActive()) return;
  static auto* stretch = new Material("Hidden/Stretch");
  static auto* block = new MaterialPropertyBlock();
  RenderTexture* previous = State().target;
  SetRenderTarget(destination);
  // Not owned: the block lets go of it before this returns.
  block->SetTexture("_MainTex", std::shared_ptr<Texture>(std::shared_ptr<Texture>(), &source));
  DrawTargetQuad(*stretch, block);
  block->Clear();
  SetRenderTarget(previous);
}

// Draws once with each shader into a small texture target and into the screen, so that first-use
// work happens here and not in the middle of a frame. The materials set nothing, so uniforms fall
// back to globals and defaults. The screen is cleared afterwards to wipe what this drew, and the
// previous target is bound again.
void Graphics::WarmUp() {
  if (!GraphicsDevice::isActive()) return;
  RenderTexture* previous = State().target;
  RenderTexture small(4, 4, true);
  for (RenderTexture* target : {&small, static_cast<RenderTexture*>(nullptr)}) {
    SetRenderTarget(target);
    SetViewport(0, 0, 4, 4);
    for (Shader* shader : Shader::all()) {
      Material material(shader);
      DrawTargetQuad(material, nullptr);
    }
  }
  Blit(small, nullptr);
  SetRenderTarget(nullptr);
  Clear(true, true, Color::clear());
  SetRenderTarget(previous);
}

int Graphics::targetWidth() {
  RenderTexture* t = State().target;
  return t ? t->width() : GraphicsDevice::screenWidth();
}

int Graphics::targetHeight() {
  RenderTexture* t = State().target;
  return t ? t->height() : GraphicsDevice::screenHeight();
}

void Graphics::SetViewport(int x, int y, int width, int height) {
  if (GraphicsDevice::isActive()) glViewport(x, y, width, height);
}

void Graphics::SetViewProjection(const glm::mat4& view, const glm::mat4& projection) {
  // The view applies first, then the projection.
  State().worldToClip = projection * view;
}

const glm::mat4& Graphics::worldToClip() { return State().worldToClip; }

void Graphics::Clear(bool clearColor, bool clearDepth, const Color& color) {
  if (!GraphicsDevice::isActive() || (!clearColor && !clearDepth)) return;
  GLbitfield bits = 0;
  if (clearColor) {
    glClearColor(color.r, color.g, color.b, color.a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (clearDepth) {
    // glClear obeys the depth mask, so after a draw without depth writes the clear would otherwise
    // leave the depth untouched. The record is updated as well, so that the next such draw turns
    // the mask off again.
    glDepthMask(GL_TRUE);
    if (State().applied) State().applied->depthWrite = true;
    glClearDepth(1.0);
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  glClear(bits);
}

// Draws one submesh, or the whole mesh when `subMesh` is negative. Returns without drawing, and
// without counting a call, if the shader is null or does not bind, or if there are no indices.
void Graphics::DrawMesh(Mesh& mesh, const glm::mat4& objectToWorld, Material& material,
                        const MaterialPropertyBlock* block, int subMesh) {
  if (!GraphicsDevice::isActive()) return;
  Shader* shader = material.shader();
  if (!shader || !shader->Bind()) return;
  int count = mesh.Bind(), offset = 0;
  if (subMesh >= 0) {
    const Mesh::Range range = mesh.subMeshRange(subMesh);
    offset = range.offset;
    count = range.count;
  }
  if (count <= 0) return;
  ApplyState(shader->state());
  DrawState& d = State();
  if (int loc = shader->matrixLocation(Shader::ObjectToWorld); loc >= 0)
    glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(objectToWorld));
  if (int loc = shader->matrixLocation(Shader::WorldToClip); loc >= 0)
    glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(d.worldToClip));
  for (const Shader::Uniform& u : shader->uniforms()) {
    // The first place that has the property wins: block, then material, then global. A block can
    // therefore override a shared material for one draw.
    const ShaderValue* value = block ? block->Find(u.property) : nullptr;
    if (!value) value = material.Find(u.property);
    if (!value) value = Shader::FindGlobal(u.property);
    if (u.type == GL_SAMPLER_2D) {
      Texture* texture = nullptr;
      if (auto* t = value ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr) texture = t->get();
      // An unset sampler, or one whose value is not a texture, reads white, which leaves a colour
      // multiplied by it unchanged.
      if (!texture) texture = Texture2D::whiteTexture();
      // The unit is selected first, because GL binds textures to whichever unit is active.
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.textureUnit));
      texture->NativeTexture();
      continue;
    }
    glm::vec4 v = DefaultVector(u.property);
    // A single float fills x and leaves the rest zero: 0.5 read by a vec4 uniform is (0.5, 0, 0,
    // 0). A texture stored under a vector's name matches neither test and keeps the default.
    if (auto* f = value ? std::get_if<float>(value) : nullptr) v = glm::vec4(*f, 0, 0, 0);
    if (auto* f = value ? std::get_if<glm::vec4>(value) : nullptr) v = *f;
    switch (u.type) {
      case GL_FLOAT: glUniform1f(u.location, v.x); break;
      case GL_FLOAT_VEC2: glUniform2f(u.location, v.x, v.y); break;
      case GL_FLOAT_VEC3: glUniform3f(u.location, v.x, v.y, v.z); break;
      case GL_FLOAT_VEC4: glUniform4f(u.location, v.x, v.y, v.z, v.w); break;
      default: break;
    }
  }
  // Back to unit 0, so later texture binds do not land on the last sampler's unit.
  glActiveTexture(GL_TEXTURE0);
  // GL wants the start in bytes, so a range starting at index 6 begins at byte 24.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<uintptr_t>(offset) * sizeof(uint32_t)));
  ++d.drawCalls;
}

// Reads from the framebuffer bound now, bottom row first. Four bytes per pixel land directly in
// Color32, with no padding between rows.
std::vector<Color32> Graphics::ReadPixels(int x, int y, int width, int height) {
  if (!GraphicsDevice::isActive() || width <= 0 || height <= 0) return {};
  std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// Returns the first pending error and discards the others, so the next call reports only newer
// ones. The loop is bounded because a lost context can go on reporting errors without end.
unsigned Graphics::TakeError() {
  if (!GraphicsDevice::isActive()) return 0;
  const GLenum first = glGetError();
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
  return first;
}

int Graphics::drawCalls() { return State().drawCalls; }
// Starts a new count; the caller decides how often, such as once per frame.
void Graphics::ResetStatistics() { State().drawCalls = 0; }

}  // namespace engine
