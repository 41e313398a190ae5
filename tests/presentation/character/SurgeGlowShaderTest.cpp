// The runner's Surge glow: the game's "Surge Lit" lights like the engine's "Simple Lit"
// and adds the material's glow colour times the global glow strength.
#include "app/StandardModules.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "presentation/character/cSurgeGlowShader.h"
#include "render/RenderTestSupport.h"
#include "run/runner/cKelvarSurgeMode.h"
#include "run/runner/cRunnerModel.h"

using engine::Color;

namespace {

// Pictures of one cube are compared between the engine's lit shader and the glow shader. Nothing
// is registered in a set-up step, so a test that uses the glow shader directly has to call
// Register first.
class SurgeGlow : public HeadlessRenderTest {
protected:
  // The centre pixel of a lit cube in `material` filling the view.
  engine::Color32 Centre(const std::shared_ptr<engine::Material>& material) {
    engine::GameObject* cube = engine::GameObject::Create("Cube");
    cube->transform().SetLocalScale(glm::vec3(4.0f));
    cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::GetPrimitive(engine::PrimitiveType::Cube));
    cube->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->transform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black());
    auto target = std::make_shared<engine::RenderTexture>(16, 16);
    camera->SetTargetTexture(target);
    // Rendered by hand into the small target, so the pixel can be read at once without running a
    // frame.
    camera->Render();
    const engine::Color32 centre = At(target->ReadPixels(), 16, 8, 8);
    // The frame after the two Destroy calls is what removes the objects; otherwise this cube would
    // overlap the one in the next picture and could hide it.
    engine::Destroy(cube);
    engine::Destroy(eye);
    m_Engine->Frame(1.0f / 60.0f);  // gone before the next picture
    return centre;
  }
  // Sets the main colour only. The glow colour keeps the shader's default, which the first test
  // relies on being black.
  static std::shared_ptr<engine::Material> Kit(engine::Shader* shader) {
    auto material = std::make_shared<engine::Material>(shader);
    material->SetColor(Color(0.12f, 0.27f, 0.78f, 1.0f));
    return material;
  }
};

// The glow is a product of colour and strength, so either factor at zero must leave the lit
// picture unchanged. The pixels are compared exactly, without a tolerance, because adding zero may
// not shift even one step.
TEST_F(SurgeGlow, UnlitByTheGlowItDrawsAsThePlainLitShader) {
  engine::Shader* plain = engine::Shader::Find("Simple Lit");
  engine::Shader* glow = cSurgeGlowShader::Register();
  ASSERT_NE(glow, plain);
  EXPECT_EQ(engine::Shader::Find(cSurgeGlowShader::kName), glow);
  EXPECT_EQ(cSurgeGlowShader::Register(), glow) << "registered once";
  const engine::Color32 expected = Centre(Kit(plain));
  // Full strength but a black glow colour (a defender's), and a glow colour at no strength.
  engine::Shader::SetGlobalFloat(cKelvarSurgeMode::kGlowName, 1.0f);
  // Strength 1 times black adds 0 to each channel.
  EXPECT_EQ(Centre(Kit(glow)), expected);
  auto glowing = Kit(glow);
  glowing->SetColor(cSurgeGlowShader::kColourName, Color(0.0f, 1.0f, 0.0f, 1.0f));
  engine::Shader::SetGlobalFloat(cKelvarSurgeMode::kGlowName, 0.0f);
  // The other factor is zero this time: green 1.0 times strength 0 adds nothing either.
  EXPECT_EQ(Centre(glowing), expected);
}

TEST_F(SurgeGlow, TheGlowColourAddsInProportionToTheGlobalStrength) {
  auto material = Kit(cSurgeGlowShader::Register());
  material->SetColor(Color::black());  // no lit colour: only the glow shows
  material->SetColor(cSurgeGlowShader::kColourName, Color(0.0f, 1.0f, 0.0f, 1.0f));
  engine::Shader::SetGlobalFloat(cKelvarSurgeMode::kGlowName, 0.5f);
  // 1.0 * 0.5 * 255 = 127.5, rounded to 128; at full strength below, the same material gives 255.
  // Red and blue stay 0, as neither the black main colour nor the green glow feeds them.
  EXPECT_TRUE(Near(Centre(material), {0, 128, 0, 255}));
  engine::Shader::SetGlobalFloat(cKelvarSurgeMode::kGlowName, 1.0f);
  EXPECT_TRUE(Near(Centre(material), {0, 255, 0, 255}));
}

TEST_F(SurgeGlow, TheRunnersModelDrawsWithIt) {
  // The model is built by the game's own code, so the standard modules are added first; input,
  // navigation and device are left out of this headless engine.
  AddStandardModules(*m_Engine, {.input = false, .navigation = false, .device = false});
  for (bool kelvar : {false, true}) {
    engine::GameObject* model = cRunnerModel::Build(kelvar);
    const auto renderers = model->GetComponentsInChildren<engine::MeshRenderer>(true);
    // With no renderers the loop below would check nothing and the test would pass, so an empty
    // model has to stop it here.
    ASSERT_FALSE(renderers.empty());
    // Goes through each material slot, not just the first: one slot left on another shader would
    // stay dark while the rest of the figure glows. The renderer's object name in the message
    // tells which part it was.
    for (engine::MeshRenderer* renderer : renderers)
      for (const auto& material : renderer->sharedMaterials())
        EXPECT_EQ(material->shader()->name(), cSurgeGlowShader::kName) << renderer->gameObject().name();
  }
}

}  // namespace
