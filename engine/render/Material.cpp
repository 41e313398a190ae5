/*
 * Stores values in a map under the integer ids that Shader::PropertyToID gives for their names,
 * with colours kept as vectors. Setters replace a value whatever its type was, and getters convert
 * between float and vector or fall back to a default. Copies have their own map but share the
 * textures in it.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace engine {

namespace {
// Constructors and SetShader all pass through here, because renderQueue and HasProperty use
// m_Shader without a null check.
Shader* ShaderOrDefault(Shader* shader) { return shader ? shader : Shader::Find("Unlit/Color"); }
}  // namespace

Material::Material(Shader* shader) : m_Shader(ShaderOrDefault(shader)) {}
Material::Material(std::string_view shaderName) : m_Shader(ShaderOrDefault(Shader::Find(shaderName))) {}

void Material::SetShader(Shader* shader) { m_Shader = ShaderOrDefault(shader); }

// Any negative queue, not just -1, defers to the shader.
int Material::renderQueue() const { return m_RenderQueue >= 0 ? m_RenderQueue : m_Shader->renderQueue(); }

// For "_MainTex" this sets "_MainTex_ST" to (scale.x, scale.y, offset.x, offset.y).
void Material::SetTextureScaleAndOffset(std::string_view name, const glm::vec2& scale, const glm::vec2& offset) {
  SetVector(std::string(name) + "_ST", glm::vec4(scale, offset));
}

void Material::SetFloat(std::string_view name, float value) { m_Values[Shader::PropertyToID(name)] = value; }
void Material::SetColor(std::string_view name, const Color& value) { m_Values[Shader::PropertyToID(name)] = value.ToVector(); }
void Material::SetVector(std::string_view name, const glm::vec4& value) { m_Values[Shader::PropertyToID(name)] = value; }
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  m_Values[Shader::PropertyToID(name)] = std::move(texture);
}

// A vector yields its x, so (1, 2, 3, 4) reads as 1; a texture or a missing value reads as 0.
float Material::GetFloat(std::string_view name) const {
  const ShaderValue* v = Find(Shader::PropertyToID(name));
  if (auto* f = v ? std::get_if<float>(v) : nullptr) return *f;
  if (auto* f = v ? std::get_if<glm::vec4>(v) : nullptr) return f->x;
  return 0.0f;
}

glm::vec4 Material::GetVector(std::string_view name) const {
  const ShaderValue* v = Find(Shader::PropertyToID(name));
  if (auto* f = v ? std::get_if<glm::vec4>(v) : nullptr) return *f;
  // A float fills all four parts: 0.5 reads as (0.5, 0.5, 0.5, 0.5).
  if (auto* f = v ? std::get_if<float>(v) : nullptr) return glm::vec4(*f);
  return name == "_Color" ? glm::vec4(1.0f) : glm::vec4(0.0f);
}

Color Material::GetColor(std::string_view name) const { return Color(GetVector(name)); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const ShaderValue* v = Find(Shader::PropertyToID(name));
  if (auto* t = v ? std::get_if<std::shared_ptr<Texture>>(v) : nullptr) return *t;
  return nullptr;
}

bool Material::HasProperty(std::string_view name) const {
  return Find(Shader::PropertyToID(name)) || m_Shader->HasProperty(name);
}

// Null means the material itself has no value. The pointer leads into the map, so a later Set of
// the same property changes what it shows.
const ShaderValue* Material::Find(int property) const {
  auto it = m_Values.find(property);
  return it == m_Values.end() ? nullptr : &it->second;
}

}  // namespace engine
