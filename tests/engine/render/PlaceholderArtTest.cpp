// The placeholder art in content/: the stadium with its default camera, and the
// characters and props, built from their shape lists.
#include "support/RenderTestSupport.h"

#include "app/StadiumDressing.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShapeAssembly.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {
constexpr const char* kArt = "render/placeholders.json";
}

TEST_F(HeadlessRenderTest, EveryPlaceholderBuildsWithoutComplaint) {
  // The stadium's crowd is drawn by the game's own shader.
  StadiumDressing::RegisterShaders();
  LogCapture log;
  for (const char* name : {"stadium", "stadium_dressing", "blimp", "character", "pickup", "surge_pickup", "dummy",
                           "moving_dummy", "wall", "gate"}) {
    GameObject* root = ShapeAssembly::BuildFromContent(kArt, name);
    ASSERT_NE(root, nullptr) << name;
    EXPECT_FALSE(root->GetComponentsInChildren<MeshRenderer>().empty()) << name;
  }
  for (const auto& line : log) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
  EXPECT_EQ(ShapeAssembly::BuildFromContent(kArt, "no such art"), nullptr);
}

TEST_F(HeadlessRenderTest, StadiumCameraLooksDownTheStripedField) {
  GameObject* stadium = ShapeAssembly::BuildFromContent(kArt, "stadium");
  m_Engine->Frame(1.0f / 60.0f);  // the merged-away parts are removed at the end of a frame
  // Hundreds of markings, merged into a draw per colour.
  EXPECT_LT(stadium->GetComponentsInChildren<MeshRenderer>().size(), 30u);
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  auto target = std::make_shared<RenderTexture>(160, 90);
  camera->SetTargetTexture(target);
  camera->Render();
  const auto pixels = target->ReadPixels();
  const Color32 field = At(pixels, 160, 80, 40), sky = At(pixels, 160, 80, 88);
  EXPECT_GT(field.g, field.r + 40) << testing::PrintToString(field);
  EXPECT_GT(field.g, field.b + 40);
  EXPECT_TRUE(Near(sky, Color(0.42f, 0.62f, 0.86f).ToColor32())) << testing::PrintToString(sky);
  EXPECT_EQ(Graphics::TakeError(), 0u);
  // The field runs away from the camera: its own goal line is below the far end zone on screen.
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -50}).y, camera->WorldToScreenPoint({0, 0, 55}).y);
}

TEST_F(HeadlessRenderTest, CharacterTakesTheKitColoursItIsGiven) {
  const Color kit(0.1f, 0.2f, 0.9f);
  GameObject* dressed = ShapeAssembly::BuildFromContent(kArt, "character", nullptr, {{"kit", kit}, {"helmet", kit}});
  GameObject* plain = ShapeAssembly::BuildFromContent(kArt, "character");
  auto bodyColour = [](GameObject* character) {
    return character->transform().Find("Parts/Body")->gameObject().GetComponent<MeshRenderer>()->sharedMaterial()->color();
  };
  EXPECT_EQ(bodyColour(dressed), kit);
  EXPECT_NE(bodyColour(plain), kit);
}
