/*
 * Compiles GLSL sources into programs when they are first bound, and keeps the process-wide tables
 * of shaders, property names and global values. A property name becomes an integer ID; Build files
 * a program's uniforms under these IDs and the globals are stored under the same ones, so the two
 * can be matched without comparing strings. Find and Register work on one registry, filled with
 * the built-in shaders on first use. When the device generation changes, the next Bind builds the
 * program again from the stored sources.
 */
#include "engine/render/Shader.h"

#include "engine/Log.h"
#include "engine/render/GraphicsDevice.h"

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

// Shared by every built-in shader: attribute slots match Mesh::Bind.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToClip;
uniform vec4 _MainTex_ST;
out vec2 v_UV;
out vec4 v_Color;
out vec3 v_Normal;
void main() {
  gl_Position = _WorldToClip * (_ObjectToWorld * vec4(a_Position, 1.0));
  v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  v_Color = a_Color;
  v_Normal = mat3(_ObjectToWorld) * a_Normal;
}
)";

const char* kUnlitColor = R"(#version 330 core
uniform vec4 _Color;
out vec4 o_Color;
void main() { o_Color = _Color; }
)";

// A texture copied as it is (the stretch): nothing but the fetch, which a software
// rasteriser may run on its fast copying path.
const char* kTextureCopy = R"(#version 330 core
in vec2 v_UV;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() { o_Color = texture(_MainTex, v_UV); }
)";

const char* kUnlitTexture = R"(#version 330 core
in vec2 v_UV;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() { o_Color = texture(_MainTex, v_UV) * _Color; }
)";

// One directional light and an ambient term, both global. Kept as a function so a
// game's own shaders light their fragments the same way and add to it.
const char* kLitLibrary = R"(in vec2 v_UV;
in vec4 v_Color;
in vec3 v_Normal;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _LightDirection;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;
vec4 SimpleLit() {
  vec4 base = texture(_MainTex, v_UV) * _Color * v_Color;
  float ndl = max(dot(normalize(v_Normal), -normalize(_LightDirection.xyz)), 0.0);
  return vec4(base.rgb * (_AmbientColor.rgb + _LightColor.rgb * ndl), base.a);
}
)";

// Completes the lit library above, which has neither a version line nor a main of its own.
const char* kSimpleLitMain = R"(out vec4 o_Color;
void main() { o_Color = SimpleLit(); }
)";

const char* kVertexColour = R"(#version 330 core
in vec4 v_Color;
uniform vec4 _Color;
out vec4 o_Color;
void main() { o_Color = v_Color * _Color; }
)";

const char* kUIDefault = R"(#version 330 core
in vec2 v_UV;
in vec4 v_Color;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() { o_Color = texture(_MainTex, v_UV) * _Color * v_Color; }
)";

// An ID is the index of its name in `names`, and `ids` maps the other way; the lock covers both.
// Entries are never removed, so an ID keeps its meaning for the whole process.
struct PropertyTable {
  std::mutex lock;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};

// A function-local static is built on first use, so static initialisers elsewhere can ask for IDs
// without depending on initialisation order.
PropertyTable& Properties() {
  static PropertyTable table;
  return table;
}

// A std::map keeps its nodes in place, so a pointer from FindGlobal survives the insertion of
// other globals.
std::map<int, ShaderValue>& Globals() {
  static std::map<int, ShaderValue> globals;
  return globals;
}

// The transparent comparator lets Find look up a string_view without building a string.
std::map<std::string, std::unique_ptr<Shader>, std::less<>>& BuiltIns() {
  // Kept to the end of the process, with the context.
  static auto& shaders = *new std::map<std::string, std::unique_ptr<Shader>, std::less<>>([] {
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> m;
    // The name serves both as the registry key and as the shader's own name, and each entry gets
    // the common vertex stage.
    auto add = [&m](const char* name, const std::string& fragment, ShaderState state) {
      m.emplace(name, std::make_unique<Shader>(name, kVertexShader, fragment, state));
    };
    add("Unlit/Color", kUnlitColor, {});
    add("Unlit/Texture", kUnlitTexture, {});
    // Graphics::Blit: a target stretched over another as one textured quad.
    add("Hidden/Stretch", kTextureCopy, {.depthTest = false, .depthWrite = false, .cull = CullMode::Off});
    // GLSL wants the version directive before any other code, so it is put in front of the library
    // here.
    add("Simple Lit", std::string("#version 330 core\n") + kLitLibrary + kSimpleLitMain, {});
    add("Vertex Colour", kVertexColour, {.cull = CullMode::Off});
    add("UI/Default", kUIDefault,
        {.blend = true, .depthTest = false, .depthWrite = false, .cull = CullMode::Off, .renderQueue = 3000});
    // Particles: the UI's colouring, but hidden behind what stands in front of them.
    add("Particles/Default", kUIDefault,
        {.blend = true, .depthTest = true, .depthWrite = false, .cull = CullMode::Off, .renderQueue = 3000});
    return m;
  }());
  return shaders;
}

// Returns 0 on failure with the driver's message in `error`, and leaves no shader object behind;
// on success the caller owns the object.
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Messages longer than 1023 characters are cut to fit.
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

// Only stores the sources and state. No GL call is made, so a shader can be created before there
// is a context.
Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource, ShaderState state)
    : m_Name(std::move(name)), m_VertexSource(std::move(vertexSource)), m_FragmentSource(std::move(fragmentSource)),
      m_State(state) {}

Shader::~Shader() {
  // A program from an earlier generation went with its context, and its number may now name
  // something else, so it is not deleted.
  if (m_Program && m_Generation == GraphicsDevice::generation() && GraphicsDevice::isActive())
    glDeleteProgram(m_Program);
}

Shader* Shader::Find(std::string_view name) {
  auto& shaders = BuiltIns();
  auto it = shaders.find(name);
  if (it == shaders.end()) {
    Log::Warning("[Render] (FindShader) No shader named \"{0}\"", std::string(name));
    return nullptr;
  }
  return it->second.get();
}

Shader* Shader::Register(std::string name, std::string vertexSource, std::string fragmentSource, ShaderState state) {
  // `name` is copied rather than moved, as it is still needed as the key below.
  auto shader = std::make_unique<Shader>(name, std::move(vertexSource), std::move(fragmentSource), state);
  Shader* raw = shader.get();
  // A replaced shader stays alive: materials may still point at it.
  static auto& retired = *new std::vector<std::unique_ptr<Shader>>();
  auto& shaders = BuiltIns();
  // The old shader must be moved out before the assignment below, which would otherwise destroy
  // it. Built-in names can be replaced in the same way; later calls to Find return the new shader,
  // while pointers already handed out keep the old one.
  if (auto it = shaders.find(name); it != shaders.end()) retired.push_back(std::move(it->second));
  shaders[name] = std::move(shader);
  return raw;
}

const char* Shader::standardVertexSource() { return kVertexShader; }

std::vector<Shader*> Shader::all() {
  std::vector<Shader*> shaders;
  // The map is ordered, so the list comes out sorted by name.
  for (auto& [name, shader] : BuiltIns()) shaders.push_back(shader.get());
  return shaders;
}

const char* Shader::litFragmentLibrary() { return kLitLibrary; }

// Compiles, links and then lists the program's uniforms. On failure m_Program stays 0 and the
// uniform list empty, and the reason is logged.
bool Shader::Build() {
  // The old number is simply dropped: Bind calls this only after a change of generation, when that
  // program is no longer this context's.
  m_Program = 0;
  m_Uniforms.clear();
  m_MatrixLocations[0] = m_MatrixLocations[1] = -1;
  std::string error;
  GLuint vs = Compile(GL_VERTEX_SHADER, m_VertexSource, error);
  // The fragment stage is skipped when the vertex stage fails, so `error` holds the message of the
  // first failure.
  GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, m_FragmentSource, error) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    Log::Error("[Render] Shader \"{0}\" does not compile: {1}", m_Name, error);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Shaders attached to a program are only marked for deletion here; GL frees them together with
  // the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    Log::Error("[Render] Shader \"{0}\" does not link: {1}", m_Name, std::string(log));
    glDeleteProgram(program);
    return false;
  }
  m_Program = program;
  // glUniform1i writes to the program in use, so it must be current before the sampler units are
  // assigned in the loop.
  glUseProgram(program);
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[128] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
    const GLint location = glGetUniformLocation(program, name);
    const std::string_view n(name);
    if (n == "_ObjectToWorld") {
      // The two matrices get fixed slots instead of entries in m_Uniforms. A slot stays -1 when
      // the program does not use that matrix, and GL ignores writes to location -1.
      m_MatrixLocations[ObjectToWorld] = location;
    } else if (n == "_WorldToClip") {
      m_MatrixLocations[WorldToClip] = location;
    } else {
      int textureUnit = -1;
      if (type == GL_SAMPLER_2D) {
        // Units are handed out in the order GL lists the samplers: the first gets 0, the next 1.
        // Other uniforms keep -1. The unit is written to the program once here and remembered in
        // the entry.
        textureUnit = unit++;
        glUniform1i(location, textureUnit);
      }
      m_Uniforms.push_back({PropertyToID(n), location, type, textureUnit});
    }
  }
  return true;
}

bool Shader::Bind() {
  if (!GraphicsDevice::isActive()) return false;
  if (m_Generation != GraphicsDevice::generation()) {
    // The generation is recorded before building, so a shader that fails is not compiled again on
    // every draw, but is tried once more in the next generation.
    m_Generation = GraphicsDevice::generation();
    m_bFailed = !Build();
  }
  if (m_bFailed) return false;
  glUseProgram(m_Program);
  return true;
}

// Answers from the linked program where there is one. The first call in a generation may build the
// shader and leave it in use.
bool Shader::HasProperty(std::string_view name) {
  if (m_Generation != GraphicsDevice::generation() && !Bind()) {
    // Without a context, look for the name in the sources.
    return m_FragmentSource.find(std::string(name)) != std::string::npos ||
           m_VertexSource.find(std::string(name)) != std::string::npos;
  }
  const int id = PropertyToID(name);
  // Lists only what GL reports as active, so a uniform that is declared but has no effect on the
  // output can be absent. The two matrices are not in this list either.
  for (const Uniform& u : m_Uniforms)
    if (u.property == id) return true;
  return false;
}

// Gives a new name the next free number and a known name its old one: the first name ever asked
// for gets 0, the second 1, and asking for the first again gives 0.
int Shader::PropertyToID(std::string_view name) {
  PropertyTable& t = Properties();
  std::lock_guard guard(t.lock);
  auto it = t.ids.find(std::string(name));
  if (it != t.ids.end()) return it->second;
  const int id = static_cast<int>(t.names.size());
  t.names.emplace_back(name);
  t.ids.emplace(std::string(name), id);
  return id;
}

const std::string& Shader::IDToName(int id) {
  PropertyTable& t = Properties();
  std::lock_guard guard(t.lock);
  static const std::string none;
  // Negative or unassigned IDs give the shared empty string instead of reading out of range.
  return id >= 0 && id < static_cast<int>(t.names.size()) ? t.names[static_cast<size_t>(id)] : none;
}

// Setting a name again replaces its value even when the type differs. Colours are stored as plain
// vectors, so a global set as a colour can be read as a vector and the other way round.
void Shader::SetGlobalFloat(std::string_view name, float value) { Globals()[PropertyToID(name)] = value; }
void Shader::SetGlobalColor(std::string_view name, const Color& value) { Globals()[PropertyToID(name)] = value.ToVector(); }
void Shader::SetGlobalVector(std::string_view name, const glm::vec4& value) { Globals()[PropertyToID(name)] = value; }
void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  // The table holds a share of the texture, which keeps it alive until the entry is replaced or
  // the globals are cleared.
  Globals()[PropertyToID(name)] = std::move(texture);
}

float Shader::GetGlobalFloat(std::string_view name) {
  const ShaderValue* v = FindGlobal(PropertyToID(name));
  if (!v) return 0.0f;
  if (auto* f = std::get_if<float>(v)) return *f;
  // A vector read as a float gives its first component; a texture or an unset name gives 0.
  if (auto* f = std::get_if<glm::vec4>(v)) return f->x;
  return 0.0f;
}

glm::vec4 Shader::GetGlobalVector(std::string_view name) {
  const ShaderValue* v = FindGlobal(PropertyToID(name));
  if (!v) return glm::vec4(0.0f);
  if (auto* f = std::get_if<glm::vec4>(v)) return *f;
  // A float is spread over all four components, so 0.5 reads as (0.5, 0.5, 0.5, 0.5).
  if (auto* f = std::get_if<float>(v)) return glm::vec4(*f);
  return glm::vec4(0.0f);
}

// An unset name gives zero in every component, alpha included.
Color Shader::GetGlobalColor(std::string_view name) { return Color(GetGlobalVector(name)); }

const ShaderValue* Shader::FindGlobal(int property) {
  auto& g = Globals();
  // Uses find rather than the index operator, so asking for an unset global does not create it.
  // The pointer is good until ClearGlobals.
  auto it = g.find(property);
  return it == g.end() ? nullptr : &it->second;
}

// Drops the values only; property IDs held elsewhere stay valid.
void Shader::ClearGlobals() { Globals().clear(); }

namespace {
int g_MaximumLOD = 2000;
}
void Shader::SetGlobalMaximumLOD(int lod) { g_MaximumLOD = lod; }
int Shader::globalMaximumLOD() { return g_MaximumLOD; }

}  // namespace engine
