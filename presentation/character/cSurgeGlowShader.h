#pragma once
// The runner's Surge glow, a shader of the game's own ("Surge Lit"): the engine's
// lit shading plus each material's glow colour "_SurgeMode_Colour" times the global
// glow strength "_SurgeMode_Alpha" (cKelvarSurgeMode fades it). A black glow colour,
// the default, never glows; defenders stay on the engine's "Simple Lit".

namespace engine {
class Shader;
class Transform;
}  // namespace engine

class cSurgeGlowShader {
public:
  static constexpr const char* kName = "Surge Lit";
  static constexpr const char* kColourName = "_SurgeMode_Colour";

  // Registers the shader with the engine the first time; the same shader after.
  static engine::Shader* Register();
  // Every material of the renderers under `root` draws with the glow from now on
  // (the runner's model: its materials are its own).
  static void Apply(engine::Transform& root);
};
