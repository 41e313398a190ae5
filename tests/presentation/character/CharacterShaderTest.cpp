// The character shaders light like the engine's "Simple Lit" and colour each part from
// the properties the appearance builder sets: masks, team or skin colours, the shirt
// number, and the Surge glow.
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "presentation/character/cCharacterCreationReferences.h"
#include "presentation/character/cCharacterShader.h"
#include "support/RenderTestSupport.h"

using engine::Color;

namespace {

// The colours lie far apart in at least one channel, so a part painted from the wrong property
// misses by much more than the tolerance of 3. The closest pair, kA and kC, agree in red and blue
// but differ by 0.8 in green.
const Color kBase(0.12f, 0.27f, 0.78f, 1.0f), kA(0.9f, 0.1f, 0.1f, 1.0f), kB(0.1f, 0.8f, 0.2f, 1.0f),
    kC(0.9f, 0.9f, 0.1f, 1.0f);

class CharacterShader : public HeadlessRenderTest {
protected:
  // Part looks the shaders up by name, so they have to be registered before a test body runs, and
  // after the base class has set up the engine they render with.
  void SetUp() override {
    HeadlessRenderTest::SetUp();
    cCharacterShader::RegisterAll();
  }
  // The centre pixel of a lit cube in `material` filling the view (the middle of its
  // texture space: the shirt's back number).
  engine::Color32 Centre(const std::shared_ptr<engine::Material>& material) {
    engine::GameObject* cube = engine::GameObject::Create("Cube");
    cube->transform().SetLocalScale(glm::vec3(4.0f));
    cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::GetPrimitive(engine::PrimitiveType::Cube));
    cube->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->transform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Black behind the cube: a picture in which the cube is not drawn reads as black and cannot
    // match a coloured expectation.
    camera->SetBackgroundColor(Color::black());
    auto target = std::make_shared<engine::RenderTexture>(16, 16);
    camera->SetTargetTexture(target);
    camera->Render();
    const engine::Color32 centre = At(target->ReadPixels(), 16, 8, 8);
    // Destroyed objects leave the scene only once a frame has run. Tests take pictures back to
    // back, and without the frame below the previous cube would still stand in the same place as
    // the next one.
    engine::Destroy(cube);
    engine::Destroy(eye);
    m_Engine->Frame(1.0f / 60.0f);  // gone before the next picture
    return centre;
  }
  static std::shared_ptr<engine::Texture2D> Flat(Color c) {
    return std::make_shared<engine::Texture2D>(1, 1, c.ToColor32());
  }
  // Drawn by the engine's lit shader in one colour: what a part of that colour looks like.
  engine::Color32 Lit(const Color& c) {
    // Goes through the same cube, camera and light as the part under test, so the lighting is
    // equal on both sides of a comparison and only the source of the colour differs.
    auto plain = std::make_shared<engine::Material>("Simple Lit");
    plain->SetColor(c);
    return Centre(plain);
  }
  // A part in the four colours over `mask`, its normal texture flat.
  static std::shared_ptr<engine::Material> Part(const char* shader, const Color& mask) {
    // Sets every input to a known neutral value, so a test overrides just the property it is
    // about. The textures are a single pixel, which makes the result independent of the cube's
    // texture coordinates.
    auto m = std::make_shared<engine::Material>(engine::Shader::Find(shader));
    m->SetTexture("_ColourMasks", Flat(mask));
    // In the usual normal map encoding (value times 2, minus 1) this is about (0, 0, 1): the
    // surface keeps its own normal and is lit like the plain cube.
    m->SetTexture("_Normals", Flat(Color(0.5f, 0.5f, 1.0f, 1.0f)));
    // Number, name and decal are fully transparent, so none of them covers the scheme colours
    // unless a test replaces its texture.
    m->SetTexture("_NumberMask", Flat(Color::clear()));
    m->SetTexture("_NameTex", Flat(Color::clear()));
    m->SetTexture("_DecalRGBA", Flat(Color::clear()));
    m->SetColor("_BaseColour", kBase);
    m->SetColor("_Colour_1R", kA);
    m->SetColor("_Colour_2G", kB);
    m->SetColor("_Colour_3B", kC);
    return m;
  }
};

// Each mask is pure black or has one channel full, so exactly one of the four colours should show.
// Kit, gear and helmet are held to the same expected pixel, because all three read the masks the
// same way.
TEST_F(CharacterShader, EachMaskChannelPaintsItsSchemeColourAndNoMaskTheBase) {
  struct Case {
    Color mask, expected;
  };
  for (const Case& c : {Case{Color(0, 0, 0, 1), kBase}, Case{Color(1, 0, 0, 1), kA}, Case{Color(0, 1, 0, 1), kB},
                        Case{Color(0, 0, 1, 1), kC}}) {
    SCOPED_TRACE(::testing::Message() << "mask " << c.mask.r << ", " << c.mask.g << ", " << c.mask.b);
    const engine::Color32 expected = Lit(c.expected);
    EXPECT_TRUE(Near(Centre(Part(cCharacterShader::kKit, c.mask)), expected, 3));
    EXPECT_TRUE(Near(Centre(Part(cCharacterShader::kGear, c.mask)), expected, 3));
    EXPECT_TRUE(Near(Centre(Part(cCharacterShader::kHelmet, c.mask)), expected, 3));
  }
}

TEST_F(CharacterShader, TheShirtNumberTakesTheNumberFillColourWhereItsMaskCovers) {
  auto kit = Part(cCharacterShader::kKit, Color(0, 0, 0, 1));
  kit->SetTexture("_NumberMask", Flat(Color::white()));
  // The black colour mask leaves kBase under the number, and the other number colour is kA, so the
  // pixel matches kC only if the fill comes from _NumberColour_2G.
  kit->SetColor("_NumberColour_2G", kC);
  kit->SetColor("_NumberColour_1R", kA);
  EXPECT_TRUE(Near(Centre(kit), Lit(kC), 3));
}

TEST_F(CharacterShader, TheBodyIsItsSkinColourWithHairAndLipsByTheMasksGreenAndBlue) {
  // Part has also set _BaseColour to kBase. Matching kA under a black mask therefore shows that
  // the body starts from its skin colour and not from the base colour.
  auto body = Part(cCharacterShader::kBody, Color(0, 0, 0, 1));
  body->SetColor("_Skin_ColourR", kA);
  body->SetColor("_Hair_ColourG", kB);
  body->SetColor("_Lips_ColourB", kC);
  EXPECT_TRUE(Near(Centre(body), Lit(kA), 3));
  body->SetTexture("_ColourMasks", Flat(Color(0, 1, 0, 1)));
  EXPECT_TRUE(Near(Centre(body), Lit(kB), 3));
}

TEST_F(CharacterShader, TheGlowAddsItsColourInProportionToTheGlobalStrengthAndABlackGlowNever) {
  auto kit = Part(cCharacterShader::kKit, Color(0, 0, 0, 1));
  kit->SetColor("_BaseColour", Color::black());  // only the glow shows
  // The strength is a shader global, not a material property, so it changes the next picture of an
  // untouched material. At full strength the kit is still black here, since its glow colour has
  // not been set yet.
  engine::Shader::SetGlobalFloat(cCharacterCreationReferences::kGlowName, 1.0f);
  EXPECT_TRUE(Near(Centre(kit), {0, 0, 0, 255})) << "a defender's black glow colour";
  kit->SetColor("_SurgeMode_Colour", Color(0.0f, 1.0f, 0.0f, 1.0f));
  engine::Shader::SetGlobalFloat(cCharacterCreationReferences::kGlowName, 0.5f);
  // Green 1.0 times strength 0.5 is 127.5 of 255, which rounds to 128; the black base adds
  // nothing.
  EXPECT_TRUE(Near(Centre(kit), {0, 128, 0, 255}));
  engine::Shader::SetGlobalFloat(cCharacterCreationReferences::kGlowName, 0.0f);
  EXPECT_TRUE(Near(Centre(kit), {0, 0, 0, 255}));
}

}  // namespace
