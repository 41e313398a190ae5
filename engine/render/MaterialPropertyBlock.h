/*
 * Looks values up by integer property id, so callers that already hold an id can use Find and skip
 * the name lookup.
 */
#pragma once
// Named shader values for one renderer, over its shared material's own values.
#include "engine/render/Color.h"
#include "engine/render/ShaderValue.h"

#include <map>
#include <memory>
#include <string_view>

namespace engine {

class MaterialPropertyBlock {
public:
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, const Color& value);
  void SetVector(std::string_view name, const glm::vec4& value);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  glm::vec4 GetVector(std::string_view name) const;
  bool HasProperty(std::string_view name) const;
  bool isEmpty() const { return m_Values.empty(); }
  void Clear() { m_Values.clear(); }

  // Null when unset. The pointer aims into the map: later sets of other names leave it valid,
  // Clear does not.
  const ShaderValue* Find(int property) const;

private:
  std::map<int, ShaderValue> m_Values;
};

}  // namespace engine
