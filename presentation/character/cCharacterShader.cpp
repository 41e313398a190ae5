/*
 * Puts four GLSL fragment shaders together from shared text pieces and registers each with the
 * engine, paired with the standard vertex source. The common piece holds the lighting and the mask
 * blending; a second piece adds the scheme colours and PartColour for kit, gear and helmet, while
 * the body blends its own three colours. Each main comes last, since it calls functions from the
 * pieces before it. The glow is added after the lighting, so it shows at full strength in shadow,
 * and a black glow colour adds nothing.
 */
#include "presentation/character/cCharacterShader.h"

#include "engine/render/Shader.h"

#include <string>

namespace {

// Lighting with the texture's normal detail, and the glow; shared by the four.
const char* kCommon = R"(uniform sampler2D _BaseTexture;
uniform sampler2D _Normals;
uniform sampler2D _ColourMasks;
uniform vec4 _SurgeMode_Colour;
uniform float _SurgeMode_Alpha;
out vec4 o_Color;
vec3 Light(vec3 albedo, bool detailed) {
  vec3 n = normalize(v_Normal);
  if (detailed) {
    vec2 bump = texture(_Normals, v_UV).rg * 2.0 - 1.0;
    n = normalize(n + vec3(bump, 0.0) * 0.35);
  }
  float ndl = max(dot(n, -normalize(_LightDirection.xyz)), 0.0);
  return albedo * (_AmbientColor.rgb + _LightColor.rgb * ndl) + _SurgeMode_Colour.rgb * _SurgeMode_Alpha;
}
vec3 FourColours(vec4 mask, vec3 base, vec3 r, vec3 g, vec3 b) {
  vec3 c = mix(base, r, mask.r);
  c = mix(c, g, mask.g);
  return mix(c, b, mask.b);
}
)";

// Red is passed as zero, so the mask's red has no effect here: skin is the base colour and fills
// whatever green (hair) and blue (lips) leave uncovered.
const char* kBodyMain = R"(uniform vec4 _Skin_ColourR;
uniform vec4 _Hair_ColourG;
uniform vec4 _Lips_ColourB;
void main() {
  vec4 mask = texture(_ColourMasks, v_UV);
  vec3 c = FourColours(vec4(0.0, mask.g, mask.b, 0.0), _Skin_ColourR.rgb, vec3(0.0), _Hair_ColourG.rgb, _Lips_ColourB.rgb);
  o_Color = vec4(Light(c * texture(_BaseTexture, v_UV).rgb, true), 1.0);
}
)";

// The blends run in turn, so a later channel covers an earlier one: a mask of (1, 0.5, 0) gives
// half _Colour_1R and half _Colour_2G, and a black mask leaves _BaseColour.
const char* kGearColours = R"(uniform vec4 _BaseColour;
uniform vec4 _Colour_1R;
uniform vec4 _Colour_2G;
uniform vec4 _Colour_3B;
vec3 PartColour() {
  vec4 mask = texture(_ColourMasks, v_UV);
  return FourColours(mask, _BaseColour.rgb, _Colour_1R.rgb, _Colour_2G.rgb, _Colour_3B.rgb);
}
)";

const char* kGearMain = R"(void main() {
  o_Color = vec4(Light(PartColour() * texture(_BaseTexture, v_UV).rgb, true), 1.0);
}
)";

// The number's coverage is the mask's alpha; its border is the coverage spread a
// little round it, so any number texture gets an outline.
const char* kKitMain = R"(uniform sampler2D _NumberMask;
uniform vec4 _NumberColour_1R;
uniform vec4 _NumberColour_2G;
uniform sampler2D _NameTex;
uniform vec4 _NameTex_ST;
float Inside(vec2 p) { return step(0.0, p.x) * step(p.x, 1.0) * step(0.0, p.y) * step(p.y, 1.0); }
float Coverage(vec2 p) { return texture(_NumberMask, p).a * Inside(p); }
vec3 Number(vec3 c, vec2 p) {
  float fill = Coverage(p);
  float edge = 0.0;
  for (int i = 0; i < 8; ++i) {
    float a = float(i) * 0.785398;
    edge = max(edge, Coverage(p + vec2(cos(a), sin(a)) * 0.045));
  }
  c = mix(c, _NumberColour_1R.rgb, edge);
  return mix(c, _NumberColour_2G.rgb, fill);
}
void main() {
  vec3 c = PartColour() * texture(_BaseTexture, v_UV).rgb;
  // The back number, then a smaller one on the chest (u wraps at the front).
  c = Number(c, vec2((v_UV.x - 0.385) / 0.23, (v_UV.y - 0.36) / 0.42));
  c = Number(c, vec2((fract(v_UV.x + 0.5) - 0.425) / 0.15, (v_UV.y - 0.55) / 0.28));
  vec2 np = v_UV * _NameTex_ST.xy + _NameTex_ST.zw;
  vec4 name = texture(_NameTex, np) * Inside(np);
  c = mix(c, name.rgb, name.a);
  o_Color = vec4(Light(c, true), 1.0);
}
)";

// The left decal spans u 0.15 to 0.35, centred on 0.25; the right one counts down from 0.85 to
// 0.65, centred on 0.75, so the two are mirror images. Outside its rectangle a decal's alpha is
// zero and the shell colour stays. Neither _BaseTexture nor _Normals is sampled here.
const char* kHelmetMain = R"(uniform sampler2D _DecalRGBA;
vec4 Decal(vec2 p) {
  float inside = step(0.0, p.x) * step(p.x, 1.0) * step(0.0, p.y) * step(p.y, 1.0);
  return texture(_DecalRGBA, p) * inside;
}
void main() {
  vec3 c = PartColour();
  // Both sides of the shell, a quarter turn either way from the back.
  vec4 left = Decal(vec2((v_UV.x - 0.15) / 0.2, (v_UV.y - 0.42) / 0.34));
  vec4 right = Decal(vec2((0.85 - v_UV.x) / 0.2, (v_UV.y - 0.42) / 0.34));
  c = mix(c, left.rgb, left.a);
  c = mix(c, right.rgb, right.a);
  o_Color = vec4(Light(c, false), 1.0);
}
)";

void Add(const char* name, const std::string& body) {
  // The order matters: GLSL wants #version before any other code, and kCommon uses v_UV, v_Normal
  // and the light uniforms without declaring them, so the library goes ahead of it.
  engine::Shader::Register(name, engine::Shader::standardVertexSource(),
                           std::string("#version 330 core\n") + engine::Shader::litFragmentLibrary() + kCommon + body, {});
}

}  // namespace

void cCharacterShader::RegisterAll() {
  // The initialiser of a static local runs once, on the first call.
  static const bool registered = [] {
    Add(kBody, kBodyMain);
    Add(kKit, std::string(kGearColours) + kKitMain);
    Add(kGear, std::string(kGearColours) + kGearMain);
    Add(kHelmet, std::string(kGearColours) + kHelmetMain);
    return true;
  }();
  (void)registered;
}
