#include "app/StadiumDressing.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShapeAssembly.h"
#include "presentation/audio/cIngameSound.h"
#include "presentation/effects/cMaterialTimeProperty.h"
#include "presentation/effects/cRotateLocally.h"
#include "presentation/quality/cDisableBasedOnQuality.h"
#include "presentation/quality/cDisableOnQuality.h"
#include "run/field/cStadium.h"

#include <string>

namespace {

constexpr const char* kArtFile = "render/placeholders.json";
constexpr const char* kDrumClip = "audio/ambience/stands_drum.ogg";
// The drum sits under the crowd, well below the cheers and the announcer.
constexpr float kDrumVolume = 0.3f;
// The wave runs across the stands every 4 s.
constexpr float kWaveSeconds = 4.0f;
// The blimp circles at 45 m, 70 m out, once a minute.
constexpr float kBlimpHeight = 45.0f;
constexpr float kBlimpRadius = 70.0f;
constexpr float kBlimpDegreesPerSecond = 6.0f;

// A band of brightness sweeping along the stands with the material's time.
const char* kCrowdMain = R"(uniform float _MaterialTime;
out vec4 o_Color;
void main() {
  vec4 lit = SimpleLit();
  float wave = 0.5 + 0.5 * sin(gl_FragCoord.x * 0.03 - _MaterialTime * 6.2831853);
  o_Color = vec4(lit.rgb * (0.7 + 0.5 * wave * wave), lit.a);
}
)";

bool UsesShader(const engine::MeshRenderer& renderer, const engine::Shader* shader) {
  return renderer.sharedMaterial() && renderer.sharedMaterial()->shader() == shader;
}

// The crowd's wave: its time driven here; below HIGH it casts and takes no shadow, and at
// LOW it is drawn plain lit, without the wave.
void DressCrowd(engine::GameObject& stadium) {
  const engine::Shader* crowd = engine::Shader::Find(StadiumDressing::kCrowdShader);
  if (!crowd) return;
  for (engine::MeshRenderer* renderer : stadium.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!UsesShader(*renderer, crowd)) continue;
    engine::GameObject& object = renderer->gameObject();
    auto* time = object.AddComponent<cMaterialTimeProperty>();
    time->m_Renderer = renderer;
    time->m_TimeMultiplier = 1.0f / kWaveSeconds;
    auto* trim = object.AddComponent<cDisableOnQuality>();
    trim->m_ShaderToSwap = engine::Shader::Find("Simple Lit");
    trim->m_bDisableShadowsOnLowEnd = true;
  }
}

// The banners along the top of the side stands: not drawn at LOW.
void DressBanners(engine::GameObject& stadium) {
  engine::GameObject* dressing = engine::ShapeAssembly::BuildFromContent(kArtFile, "stadium_dressing", &stadium.transform());
  if (!dressing) return;
  for (engine::MeshRenderer* renderer : dressing->GetComponentsInChildren<engine::MeshRenderer>(true))
    renderer->gameObject().AddComponent<cDisableOnQuality>()->m_bDisableOnLow = true;
}

// The blimp on an arm from the field's centre; the arm turns, so the blimp circles. At
// LOW it hangs where it started.
void DressBlimp(engine::GameObject& stadium) {
  auto* arm = engine::GameObject::Create("BlimpArm", &stadium.transform());
  arm->transform().SetLocalPosition({0.0f, kBlimpHeight, 0.0f});
  engine::GameObject* blimp = engine::ShapeAssembly::BuildFromContent(kArtFile, "blimp", &arm->transform());
  if (blimp) blimp->transform().SetLocalPosition({0.0f, 0.0f, kBlimpRadius});
  auto* turn = arm->AddComponent<cRotateLocally>();
  turn->m_EulerAnglePerSecond = {0.0f, kBlimpDegreesPerSecond, 0.0f};
  auto* trim = arm->AddComponent<cDisableBasedOnQuality>();
  trim->m_ScriptToDisable = turn;
  trim->m_DisableBelow = cQualityManager::eQuality::MEDIUM;
}

// The home end's drum, a looping scene source.
void DressDrum(engine::GameObject& stadium) {
  auto* drum = engine::GameObject::Create("StandsDrum", &stadium.transform());
  drum->transform().SetLocalPosition({0.0f, 6.0f, 74.0f});
  auto* source = drum->AddComponent<engine::AudioSource>();
  source->SetClip(engine::AudioClip::Load(kDrumClip));
  source->SetLoop(true);
  source->SetVolume(kDrumVolume);
  drum->AddComponent<cIngameSound>();
}

}  // namespace

void StadiumDressing::RegisterShaders() {
  static const bool registered = [] {
    engine::Shader::Register(kCrowdShader, engine::Shader::standardVertexSource(),
                             std::string("#version 330 core\n") + engine::Shader::litFragmentLibrary() + kCrowdMain, {});
    return true;
  }();
  (void)registered;
}

void StadiumDressing::Dress(cStadium& stadium) {
  engine::GameObject& root = stadium.gameObject();
  DressCrowd(root);
  DressBanners(root);
  DressBlimp(root);
  DressDrum(root);
}
