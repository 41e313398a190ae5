#pragma once
// A GL program with its fixed render state. Our shaders are built in and found by
// name ("Unlit/Color", "Unlit/Texture", "Simple Lit", "Vertex Colour", "UI/Default",
// "Particles/Default").
// Each uniform named like a property ("_Color", "_MainTex", "_LightColor")
// takes, in order, the renderer's property block, the material, the global value of
// that name, else its default (white for "_Color" and textures, (1,1,0,0) for a
// texture's "_ST", zero otherwise).
#include "engine/render/Color.h"
#include "engine/render/ShaderValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class CullMode { Off, Back };

struct ShaderState {
  bool blend = false;  // straight alpha blending
  bool depthTest = true;
  bool depthWrite = true;
  CullMode cull = CullMode::Back;
  int renderQueue = 2000;  // opaque 2000, transparent 3000
};

class Shader {
public:
  struct Uniform {
    int property;  // PropertyToID of its name
    int location;
    uint32_t type;  // GL type
    int textureUnit;  // samplers only, else -1
  };

  Shader(std::string name, std::string vertexSource, std::string fragmentSource, ShaderState state);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // A built-in or registered shader by name; null (with a warning) when there is none.
  static Shader* Find(std::string_view name);
  // Adds a shader of the game's own (GLSL 330 core, attributes and matrices as
  // the built-ins use them), found by name from then on; replaces one of that name.
  static Shader* Register(std::string name, std::string vertexSource, std::string fragmentSource, ShaderState state);
  // The vertex stage the built-ins share: position, normal, uv ("_MainTex_ST")
  // and colour into v_UV, v_Color and v_Normal.
  static const char* standardVertexSource();
  // Every shader that Find answers for: the built-in ones and those registered.
  static std::vector<Shader*> all();
  // The lighting of "Simple Lit" for a fragment stage over the standard vertex
  // stage: its inputs and uniforms and `vec4 SimpleLit()`, the fragment's main
  // texture x "_Color" x vertex colour under the global light and ambient. Goes
  // after the "#version" line.
  static const char* litFragmentLibrary();

  const std::string& name() const { return m_Name; }
  const ShaderState& state() const { return m_State; }
  int renderQueue() const { return m_State.renderQueue; }
  // Compiles on first use under the current context; false when it does not build
  // (logged once) or there is no context.
  bool Bind();
  const std::vector<Uniform>& uniforms() const { return m_Uniforms; }
  int matrixLocation(int which) const { return m_MatrixLocations[which]; }
  bool HasProperty(std::string_view name);

  static int PropertyToID(std::string_view name);
  static const std::string& IDToName(int id);

  // Global values by name, read by every shader with a uniform of that name that
  // neither the material nor the property block sets.
  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalColor(std::string_view name, const Color& value);
  static void SetGlobalVector(std::string_view name, const glm::vec4& value);
  static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
  static float GetGlobalFloat(std::string_view name);
  static Color GetGlobalColor(std::string_view name);
  static glm::vec4 GetGlobalVector(std::string_view name);
  static const ShaderValue* FindGlobal(int property);
  // Detail ceiling the quality levels set (1000 low, 2000 otherwise); our shaders
  // have one level of detail each, so it is kept and read back only.
  static void SetGlobalMaximumLOD(int lod);
  static int globalMaximumLOD();
  static void ClearGlobals();

  enum Matrix { ObjectToWorld = 0, WorldToClip = 1 };

private:
  bool Build();

  std::string m_Name, m_VertexSource, m_FragmentSource;
  ShaderState m_State;
  uint32_t m_Program = 0;
  int m_Generation = -1;
  bool m_bFailed = false;
  std::vector<Uniform> m_Uniforms;
  int m_MatrixLocations[2] = {-1, -1};
};

}  // namespace engine
