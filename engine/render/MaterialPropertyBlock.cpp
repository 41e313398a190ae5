/*
 * Stores values under the integer ids that Shader::PropertyToID gives for their names; setters,
 * getters and Find all go through that one key, and setting a name again replaces both its value
 * and its type.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"

namespace engine {

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { m_Values[Shader::PropertyToID(name)] = value; }
void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
  m_Values[Shader::PropertyToID(name)] = value.ToVector();
}
void MaterialPropertyBlock::SetVector(std::string_view name, const glm::vec4& value) {
  m_Values[Shader::PropertyToID(name)] = value;
}
void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  m_Values[Shader::PropertyToID(name)] = std::move(texture);
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
  const ShaderValue* v = Find(Shader::PropertyToID(name));
  if (auto* f = v ? std::get_if<float>(v) : nullptr) return *f;
  // The value may be of another type: a vector gives its x, while a texture or an unset name gives
  // 0. HasProperty tells unset from zero.
  if (auto* f = v ? std::get_if<glm::vec4>(v) : nullptr) return f->x;
  return 0.0f;
}

glm::vec4 MaterialPropertyBlock::GetVector(std::string_view name) const {
  const ShaderValue* v = Find(Shader::PropertyToID(name));
  if (auto* f = v ? std::get_if<glm::vec4>(v) : nullptr) return *f;
  // A float fills all four parts: 0.5 reads as (0.5, 0.5, 0.5, 0.5), and GetColor is built from
  // the same four.
  if (auto* f = v ? std::get_if<float>(v) : nullptr) return glm::vec4(*f);
  return glm::vec4(0.0f);
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const { return Color(GetVector(name)); }

bool MaterialPropertyBlock::HasProperty(std::string_view name) const { return Find(Shader::PropertyToID(name)); }

const ShaderValue* MaterialPropertyBlock::Find(int property) const {
  auto it = m_Values.find(property);
  return it == m_Values.end() ? nullptr : &it->second;
}

}  // namespace engine
