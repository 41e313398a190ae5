/*
 * Builds the glow shader from the engine's lit source plus a short main, and switches a model's
 * materials over to it. Applying registers the shader first, so no separate set-up call is needed.
 */
#include "presentation/character/cSurgeGlowShader.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace {

// The glow is added after lighting, so it shows in shadow too; the lit alpha passes through
// unchanged.
const char* kGlowMain = R"(uniform vec4 _SurgeMode_Colour;
uniform float _SurgeMode_Alpha;
out vec4 o_Color;
void main() {
  vec4 lit = SimpleLit();
  lit.rgb += _SurgeMode_Colour.rgb * _SurgeMode_Alpha;
  o_Color = lit;
}
)";

}  // namespace

engine::Shader* cSurgeGlowShader::Register() {
  // A function-local static makes the registration happen once, on the first call.
  static engine::Shader* const shader =
      engine::Shader::Register(kName, engine::Shader::standardVertexSource(),
                               std::string("#version 330 core\n") + engine::Shader::litFragmentLibrary() + kGlowMain, {});
  return shader;
}

void cSurgeGlowShader::Apply(engine::Transform& root) {
  engine::Shader* shader = Register();
  // Materials are changed in place, so any other renderer sharing one changes with it; empty slots
  // are skipped.
  for (engine::MeshRenderer* renderer : root.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
    for (const auto& material : renderer->sharedMaterials())
      if (material) material->SetShader(shader);
}
