#pragma once
// A shader with named values: colour ("_Color"), main texture ("_MainTex" with its
// "_MainTex_ST" scale and offset) and any float, colour, vector or texture the
// shader reads. Copying a material makes an instance that changes on its own.
#include "engine/render/Color.h"
#include "engine/render/ShaderValue.h"

#include <map>
#include <memory>
#include <string_view>

namespace engine {

class Shader;

class Material {
public:
  explicit Material(Shader* shader);
  // The built-in shader of that name ("Unlit/Color" when there is none).
  explicit Material(std::string_view shaderName);
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  Shader* shader() const { return m_Shader; }
  void SetShader(Shader* shader);
  int renderQueue() const;
  void SetRenderQueue(int queue) { m_RenderQueue = queue; }

  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  void SetTextureScaleAndOffset(std::string_view name, const glm::vec2& scale, const glm::vec2& offset);

  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, const Color& value);
  void SetVector(std::string_view name, const glm::vec4& value);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  // Unset values read as the shader's defaults: 0, white for "_Color", none.
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  glm::vec4 GetVector(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  // The shader reads it, or the material holds a value for it.
  bool HasProperty(std::string_view name) const;

  const ShaderValue* Find(int property) const;

private:
  Shader* m_Shader;
  int m_RenderQueue = -1;  // -1: the shader's
  std::map<int, ShaderValue> m_Values;
};

}  // namespace engine
