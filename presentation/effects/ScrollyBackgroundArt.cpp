/*
 * Paints the stadium panoramas on the CPU and wraps them in materials for the menu background
 * shader. The painting is a pure function of pixel position and palette, so it can run on another
 * thread ahead of time or inline at first use with the same result. A shared future carries the
 * early result to the texture's fill callback. Making a material registers the shaders first and
 * then attaches the shared texture.
 */
#include "presentation/effects/ScrollyBackgroundArt.h"

#include "engine/Application.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <future>
#include <string>

namespace {

// The quad's own corners are the screen's: drawn behind everything, whatever the camera.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_UV;
out vec2 v_UV;
out vec2 v_Screen;
void main() {
  gl_Position = vec4(a_Position.xy, 0.9999, 1.0);
  v_UV = a_UV;
  v_Screen = a_Position.xy;
}
)";

// Layer A is mixed over layer B over a dark base, so A hides B at full fade and the base shows
// when both are at zero. The vignette grows with squared distance from the centre: 0 there, 0.5 at
// the middle of an edge and 1 in the corners.
const char* kFragment = R"(#version 330 core
in vec2 v_UV;
in vec2 v_Screen;
uniform sampler2D _MainTex;
uniform float _LayerAFade;
uniform float _LayerBFade;
uniform vec4 _LayerPanAXY_BXY;
uniform float _VignetteStrength;
uniform float _ScreenFade;
out vec4 o_Color;
void main() {
  vec3 a = texture(_MainTex, v_UV + _LayerPanAXY_BXY.xy).rgb;
  vec3 b = texture(_MainTex, v_UV + _LayerPanAXY_BXY.zw).rgb;
  vec3 c = vec3(0.03, 0.05, 0.08);
  c = mix(c, b, clamp(_LayerBFade, 0.0, 1.0));
  c = mix(c, a, clamp(_LayerAFade, 0.0, 1.0));
  float edge = clamp(dot(v_Screen, v_Screen) * 0.5, 0.0, 1.0);
  c *= 1.0 - _VignetteStrength * edge;
  o_Color = vec4(c, _ScreenFade);
}
)";

void RegisterShaders() {
  // The static's initialiser runs once, so each later material skips the registration.
  static const bool registered = [] {
    const engine::ShaderState flat{.depthTest = false, .depthWrite = false, .cull = engine::CullMode::Off};
    engine::Shader::Register(ScrollyBackgroundArt::kShader, kVertex, kFragment, flat);
    engine::ShaderState fading = flat;
    // Both variants share the same source; only with blending on does the screen fade in the
    // output alpha have an effect.
    fading.blend = true;
    fading.renderQueue = 3000;
    engine::Shader::Register(ScrollyBackgroundArt::kFadingShader, kVertex, kFragment, fading);
    return true;
  }();
  (void)registered;
}

struct Palette {
  engine::Color skyTop, skyLow, stands, crowdA, crowdB, field, fieldStripe, lamp;
};

// One panorama per stadium kind, bottom strip first.
const std::array<Palette, 4> kPalettes = {{
    {{0.25f, 0.45f, 0.78f, 1}, {0.62f, 0.76f, 0.9f, 1}, {0.36f, 0.37f, 0.42f, 1}, {0.75f, 0.25f, 0.2f, 1},
     {0.22f, 0.32f, 0.7f, 1}, {0.16f, 0.42f, 0.18f, 1}, {0.2f, 0.5f, 0.22f, 1}, {0.95f, 0.95f, 0.85f, 1}},
    {{0.32f, 0.2f, 0.38f, 1}, {0.95f, 0.55f, 0.3f, 1}, {0.3f, 0.24f, 0.27f, 1}, {0.8f, 0.35f, 0.2f, 1},
     {0.9f, 0.75f, 0.3f, 1}, {0.2f, 0.36f, 0.16f, 1}, {0.25f, 0.42f, 0.18f, 1}, {1.0f, 0.85f, 0.6f, 1}},
    {{0.02f, 0.03f, 0.09f, 1}, {0.08f, 0.12f, 0.26f, 1}, {0.14f, 0.15f, 0.2f, 1}, {0.55f, 0.2f, 0.2f, 1},
     {0.2f, 0.25f, 0.55f, 1}, {0.1f, 0.32f, 0.14f, 1}, {0.13f, 0.38f, 0.17f, 1}, {1.0f, 1.0f, 0.9f, 1}},
    {{0.5f, 0.52f, 0.56f, 1}, {0.72f, 0.73f, 0.75f, 1}, {0.4f, 0.41f, 0.44f, 1}, {0.6f, 0.3f, 0.28f, 1},
     {0.3f, 0.36f, 0.55f, 1}, {0.2f, 0.38f, 0.2f, 1}, {0.24f, 0.44f, 0.24f, 1}, {0.9f, 0.9f, 0.88f, 1}},
}};

engine::Color32 ToColor32(const engine::Color& c) {
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), 255};
}

engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// A cheap hash: the crowd's speckle.
float Noise(int x, int y) {
  // Unsigned arithmetic makes the overflow wrap in a defined way, so the same cell always gets the
  // same value, from 0 to 1.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Row t (0 at the strip's foot, 1 at its top) and column u (0..1 across the panorama).
engine::Color Paint(const Palette& p, float u, float t, int x, int y) {
  // Splits the strip by height: field below 0.22, stands up to 0.5, sky above.
  constexpr float kFieldTop = 0.22f, kStandsTop = 0.5f;
  if (t < kFieldTop) {
    // Mown stripes running towards the stands.
    const bool stripe = static_cast<int>(std::floor((u * 24.0f) + t * 6.0f)) % 2 == 0;
    // The t term slants the stripes, and the mix halves their contrast by the top of the field.
    // The 24 stripes are an even number, so the pattern meets itself at the panorama's ends.
    return Mix(stripe ? p.fieldStripe : p.field, p.field, t / kFieldTop * 0.5f);
  }
  if (t < kStandsTop) {
    const float s = (t - kFieldTop) / (kStandsTop - kFieldTop);
    // Tiers of crowd, darker rows between them.
    if (std::fmod(s * 6.0f, 1.0f) < 0.18f) return Mix(p.stands, engine::Color::black(), 0.3f);
    // Dividing by three gives every 3 by 3 block of pixels one value, so the crowd reads as blobs.
    // About 45% take the first crowd colour, 35% the second, and the rest show bare stands.
    const float n = Noise(x / 3, y / 3);
    if (n < 0.45f) return Mix(p.crowdA, p.stands, 0.35f);
    if (n < 0.8f) return Mix(p.crowdB, p.stands, 0.35f);
    return p.stands;
  }
  // Floodlight towers every eighth of the panorama: a mast and a bank of lamps.
  const float tower = std::fmod(u * 8.0f + 0.5f, 1.0f);
  const float sky = (t - kStandsTop) / (1.0f - kStandsTop);
  // The distance is zero where u * 8 is whole, as at u = 0.125. At 1024 pixels a tower repeats
  // every 128 columns, which makes the mast one column wide and the lamps eleven.
  if (std::fabs(tower - 0.5f) < 0.006f && sky < 0.55f) return Mix(p.stands, engine::Color::black(), 0.4f);
  if (std::fabs(tower - 0.5f) < 0.04f && sky > 0.55f && sky < 0.68f) return p.lamp;
  return Mix(p.skyLow, p.skyTop, sky);
}

}  // namespace

namespace {

std::vector<engine::Color32> PaintStrips() {
  const int size = ScrollyBackgroundArt::kTextureSize, strip = size / 4;
  std::vector<engine::Color32> pixels(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    // Rows 0 to 255 use the first palette, 256 to 511 the second, and so on. The texture size must
    // stay a multiple of four, or the last rows would index past the palettes.
    const Palette& palette = kPalettes[static_cast<size_t>(y / strip)];
    // Dividing by strip - 1 lets t reach exactly 1 on a strip's top row. Row 300 is row 44 of the
    // second strip, so t = 44 / 255, about 0.17, which is field.
    const float t = static_cast<float>(y % strip) / static_cast<float>(strip - 1);
    for (int x = 0; x < size; ++x)
      pixels[static_cast<size_t>(y) * size + x] =
          ToColor32(Paint(palette, static_cast<float>(x) / static_cast<float>(size), t, x, y));
  }
  return pixels;
}

// Holds the one early painting, shared between the call that starts it and the texture fill that
// collects it.
std::future<std::vector<engine::Color32>>& PaintingAhead() {
  static std::future<std::vector<engine::Color32>> painting;
  return painting;
}

}  // namespace

void ScrollyBackgroundArt::PaintAhead() {
  // Only a window ever draws the panoramas.
  if (engine::Application::isHeadless()) return;
  // A valid future means a painting is running or waiting to be collected, so a repeated call does
  // not start a second one.
  if (!PaintingAhead().valid()) PaintingAhead() = std::async(std::launch::async, PaintStrips);
}

std::shared_ptr<engine::Texture2D> ScrollyBackgroundArt::StripTexture() {
  // Only a weak reference is kept here, so the texture is freed with its last user and built anew
  // on the next request.
  static std::weak_ptr<engine::Texture2D> shared;
  if (auto texture = shared.lock()) return texture;
  // Filled when first drawn or read: a headless run, which draws nothing, never pays for it.
  auto texture = std::make_shared<engine::Texture2D>(kTextureSize, kTextureSize, [](engine::Texture2D& self) {
    // Collecting blocks until the thread is done and empties the future, as a result can be taken
    // only once. A texture built again later finds no valid future and paints inline.
    self.SetPixels32(PaintingAhead().valid() ? PaintingAhead().get() : PaintStrips());
    self.Apply();
  });
  shared = texture;
  return texture;
}

std::shared_ptr<engine::Material> ScrollyBackgroundArt::MakeMaterial(bool fading) {
  // Must come first, since the material looks its shader up by name.
  RegisterShaders();
  auto material = std::make_shared<engine::Material>(fading ? kFadingShader : kShader);
  material->SetTexture("_MainTex", StripTexture());
  // Starts fully shown; a fading user lowers this value on its own material.
  material->SetFloat("_ScreenFade", 1.0f);
  return material;
}
