// Drawing through the headless context: clears, projected meshes, render targets,
// shader values from material, block and globals.
#include "support/RenderTestSupport.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

namespace {

struct Scene {
  Camera* camera;
  std::shared_ptr<RenderTexture> target;
};

Scene MakeCamera(int w, int h, const Color& background) {
  GameObject* go = GameObject::Create("Camera");
  go->transform().SetPosition({0, 0, -10});
  Camera* camera = go->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(background);
  auto target = std::make_shared<RenderTexture>(w, h);
  camera->SetTargetTexture(target);
  return {camera, target};
}

MeshRenderer* MakeShape(PrimitiveType type, const glm::vec3& at, std::shared_ptr<Material> material, float scale = 1) {
  GameObject* go = GameObject::Create("Shape");
  go->transform().SetPosition(at);
  go->transform().SetLocalScale(glm::vec3(scale));
  go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::GetPrimitive(type));
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(std::move(material));
  return r;
}

}  // namespace

TEST_F(HeadlessRenderTest, ClearFillsTheTargetWithTheClearColour) {
  RenderTexture target(16, 8);
  RenderTexture::SetActive(&target);
  Graphics::Clear(true, true, Color(1.0f, 0.5f, 0.0f, 1.0f));
  const auto pixels = target.ReadPixels();
  RenderTexture::SetActive(nullptr);
  ASSERT_EQ(pixels.size(), 16u * 8u);
  for (const Color32& p : pixels) ASSERT_TRUE(Near(p, {255, 128, 0, 255})) << testing::PrintToString(p);
}

TEST_F(HeadlessRenderTest, QuadIsDrawnWhereTheCameraProjectsIt) {
  auto [camera, target] = MakeCamera(64, 48, Color::black());
  // Off centre to the right and up: a left-handed camera looking along +Z sees +X on the right.
  const glm::vec3 centre(2.0f, 1.5f, 0.0f);
  MakeShape(PrimitiveType::Quad, centre, std::make_shared<Material>("Unlit/Color"), 2.0f)
      ->sharedMaterial()->SetColor(Color::red());
  camera->Render();
  const auto pixels = target->ReadPixels();

  const glm::vec3 lo = camera->WorldToScreenPoint(centre - glm::vec3(1, 1, 0));
  const glm::vec3 hi = camera->WorldToScreenPoint(centre + glm::vec3(1, 1, 0));
  ASSERT_GT(lo.x, 32.0f);  // right half
  ASSERT_GT(lo.y, 24.0f);  // upper half
  int inside = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const Color32 p = At(pixels, 64, x, y);
      if (px > lo.x + 1 && px < hi.x - 1 && py > lo.y + 1 && py < hi.y - 1) {
        EXPECT_TRUE(Near(p, {255, 0, 0, 255})) << x << "," << y;
        ++inside;
      } else if (px < lo.x - 1 || px > hi.x + 1 || py < lo.y - 1 || py > hi.y + 1) {
        EXPECT_TRUE(Near(p, {0, 0, 0, 255})) << x << "," << y;
      }
    }
  EXPECT_GT(inside, 20);
}

TEST_F(HeadlessRenderTest, BackFacesAreCulledAndDepthKeepsTheNearest) {
  auto [camera, target] = MakeCamera(32, 32, Color::black());
  // A quad turned away shows nothing; of two cubes the nearer one wins whatever the order.
  GameObject* away = &MakeShape(PrimitiveType::Quad, {0, 0, 0}, std::make_shared<Material>("Unlit/Color"), 4)->gameObject();
  away->transform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
  camera->Render();
  EXPECT_TRUE(Near(At(target->ReadPixels(), 32, 16, 16), {0, 0, 0, 255}));

  away->SetActive(false);
  auto far = std::make_shared<Material>("Unlit/Color");
  far->SetColor(Color::blue());
  auto nearer = std::make_shared<Material>("Unlit/Color");
  nearer->SetColor(Color::green());
  MakeShape(PrimitiveType::Cube, {0, 0, -2}, nearer, 2);
  MakeShape(PrimitiveType::Cube, {0, 0, 2}, far, 4);
  camera->Render();
  EXPECT_TRUE(Near(At(target->ReadPixels(), 32, 16, 16), {0, 255, 0, 255}));
}

TEST_F(HeadlessRenderTest, RenderTargetReadsBackIntoATexture) {
  auto [camera, target] = MakeCamera(8, 8, Color(0.0f, 0.0f, 1.0f, 1.0f));
  camera->Render();
  // The results pages copy the active target into a texture of their own.
  RenderTexture::SetActive(target.get());
  Texture2D copy(8, 8);
  copy.ReadPixels(0, 0, 8, 8, 0, 0);
  copy.Apply();
  RenderTexture::SetActive(nullptr);
  for (const Color32& p : copy.GetPixels32()) ASSERT_TRUE(Near(p, {0, 0, 255, 255}));

  // The copy itself draws: a textured quad filling the view shows its pixels.
  auto [camera2, target2] = MakeCamera(8, 8, Color::black());
  camera2->SetOrthographic(true);
  camera2->SetOrthographicSize(0.5f);
  auto textured = std::make_shared<Material>("Unlit/Texture");
  textured->SetMainTexture(std::shared_ptr<Texture2D>(&copy, [](Texture2D*) {}));
  MakeShape(PrimitiveType::Quad, {0, 0, 0}, textured, 1.0f);
  camera->SetEnabled(false);
  camera2->Render();
  EXPECT_TRUE(Near(At(target2->ReadPixels(), 8, 4, 4), {0, 0, 255, 255}));
}

TEST_F(HeadlessRenderTest, ShaderValuesComeFromBlockThenMaterialThenGlobal) {
  auto [camera, target] = MakeCamera(16, 16, Color::black());
  // A game's lit shader with a glow of its own added to the lighting.
  Shader* glow = Shader::Register("Test/Glow", Shader::standardVertexSource(),
                                  std::string("#version 330 core\n") + Shader::litFragmentLibrary() + R"(
uniform vec4 _GlowColour;
uniform float _GlowAlpha;
out vec4 o_Color;
void main() {
  vec4 lit = SimpleLit();
  o_Color = vec4(lit.rgb + _GlowColour.rgb * _GlowAlpha, lit.a);
}
)",
                                  {});
  auto material = std::make_shared<Material>(glow);
  material->SetColor(Color::black());  // no lit colour: only the glow shows
  material->SetColor("_GlowColour", Color(0.0f, 1.0f, 0.0f, 1.0f));
  MeshRenderer* renderer = MakeShape(PrimitiveType::Cube, {0, 0, 0}, material, 4);
  auto centre = [&, camera = camera, target = target] {
    camera->Render();
    return At(target->ReadPixels(), 16, 8, 8);
  };

  EXPECT_TRUE(Near(centre(), {0, 0, 0, 255})) << "glow off before the global is set";
  Shader::SetGlobalFloat("_GlowAlpha", 0.5f);
  EXPECT_TRUE(Near(centre(), {0, 128, 0, 255})) << testing::PrintToString(centre());
  Shader::SetGlobalFloat("_GlowAlpha", 1.0f);
  EXPECT_TRUE(Near(centre(), {0, 255, 0, 255}));
  // A material value hides the global; a property block hides both.
  material->SetFloat("_GlowAlpha", 0.0f);
  EXPECT_TRUE(Near(centre(), {0, 0, 0, 255}));
  MaterialPropertyBlock block;
  block.SetColor("_GlowColour", Color(1.0f, 0.0f, 0.0f, 1.0f));
  block.SetFloat("_GlowAlpha", 1.0f);
  renderer->SetPropertyBlock(block);
  EXPECT_TRUE(Near(centre(), {255, 0, 0, 255}));
}

TEST_F(HeadlessRenderTest, RunTimeMeshShowsItsVertexColours) {
  auto [camera, target] = MakeCamera(32, 32, Color::black());
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(1.0f);
  // Left half yellow, right half cyan, wound either way (the vertex colour shader is two-sided).
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {0, 1, 0}, {0, -1, 0}, {0, -1, 0}, {0, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  const Color yellow(1, 1, 0), cyan(0, 1, 1);
  mesh->SetColors({yellow, yellow, yellow, yellow, cyan, cyan, cyan, cyan});
  mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6});
  GameObject* go = GameObject::Create("Area");
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Vertex Colour"));
  camera->Render();
  const auto pixels = target->ReadPixels();
  EXPECT_TRUE(Near(At(pixels, 32, 8, 16), {255, 255, 0, 255}));
  EXPECT_TRUE(Near(At(pixels, 32, 24, 16), {0, 255, 255, 255}));
}

TEST_F(HeadlessRenderTest, CullingMaskHidesOtherLayers) {
  auto [camera, target] = MakeCamera(16, 16, Color::black());
  auto material = std::make_shared<Material>("Unlit/Color");
  MeshRenderer* r = MakeShape(PrimitiveType::Sphere, {0, 0, 0}, material, 3);
  r->gameObject().SetLayer(5);
  camera->SetCullingMask(~(1 << 5));
  camera->Render();
  EXPECT_TRUE(Near(At(target->ReadPixels(), 16, 8, 8), {0, 0, 0, 255}));
  camera->SetCullingMask(1 << 5);
  camera->Render();
  EXPECT_TRUE(Near(At(target->ReadPixels(), 16, 8, 8), {255, 255, 255, 255}));
}

TEST_F(HeadlessRenderTest, OutOfRangeTrianglesAreDroppedNotDrawn) {
  struct Case {
    std::vector<int> given;
    std::vector<uint32_t> kept;
  };
  for (const Case& c : {Case{{0, 1, 2, 0, 1, 7, 2}, {0, 1, 2}},  // out of range, and a partial one
                        Case{{0, 1, 2, 2, 1, 0}, {0, 1, 2, 2, 1, 0}},  // all whole and in range
                        Case{{0, 1, 2, 1}, {0, 1, 2}},  // in range, with a partial one
                        Case{{3, 1, 2, 0, 1, 2}, {0, 1, 2}}}) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles(c.given);
    EXPECT_EQ(mesh.triangles(), c.kept) << ::testing::PrintToString(c.given);
  }
}

TEST_F(HeadlessRenderTest, RegisteredShaderReadsItsOwnProperties) {
  // A game shader (the menu background's layer fades) with a property of its own.
  Shader* fade = Shader::Register("Test/Fade", Shader::standardVertexSource(), R"(#version 330 core
uniform float _LayerAFade;
out vec4 o_Color;
void main() { o_Color = vec4(_LayerAFade, 0.0, 1.0 - _LayerAFade, 1.0); }
)", {});
  EXPECT_EQ(Shader::Find("Test/Fade"), fade);
  auto [camera, target] = MakeCamera(8, 8, Color::black());
  MeshRenderer* r = MakeShape(PrimitiveType::Cube, {0, 0, 0}, std::make_shared<Material>(fade), 6);
  MaterialPropertyBlock block;
  block.SetFloat("_LayerAFade", 1.0f);
  r->SetPropertyBlock(block);
  camera->Render();
  EXPECT_TRUE(Near(At(target->ReadPixels(), 8, 4, 4), {255, 0, 0, 255}));
}

TEST_F(HeadlessRenderTest, EachTriangleSetDrawsWithItsOwnMaterial) {
  auto [camera, target] = MakeCamera(32, 32, Color::black());
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(1.0f);
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {0, 1, 0}, {0, -1, 0}, {1, 1, 0}, {1, -1, 0}});
  mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3}, 0);  // left half
  mesh->SetTriangles(std::vector<int>{3, 2, 4, 3, 4, 5}, 1);  // right half
  ASSERT_EQ(mesh->subMeshCount(), 2);
  EXPECT_EQ(mesh->subMeshRange(1).offset, 6);
  auto red = std::make_shared<Material>("Unlit/Color"), green = std::make_shared<Material>("Unlit/Color");
  red->SetColor(Color::red());
  green->SetColor(Color::green());
  GameObject* go = GameObject::Create("Kit");
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterials({red, green});
  camera->Render();
  auto pixels = target->ReadPixels();
  EXPECT_TRUE(Near(At(pixels, 32, 8, 16), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(pixels, 32, 24, 16), {0, 255, 0, 255}));

  // Instances change this renderer only; a set without a material is not drawn.
  renderer->materials()[1]->SetColor(Color::blue());
  EXPECT_EQ(green->color(), Color::green());
  renderer->SetSharedMaterials({red});
  camera->Render();
  pixels = target->ReadPixels();
  EXPECT_TRUE(Near(At(pixels, 32, 8, 16), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(pixels, 32, 24, 16), {0, 0, 0, 255}));
}

TEST_F(HeadlessRenderTest, ShapesOutsideTheViewAreNotDrawn) {
  auto [camera, target] = MakeCamera(16, 16, Color::black());
  auto material = std::make_shared<Material>("Unlit/Color");
  MakeShape(PrimitiveType::Cube, {0, 0, 0}, material);        // ahead
  MakeShape(PrimitiveType::Cube, {0, 0, -20}, material);      // behind the camera
  MakeShape(PrimitiveType::Cube, {40, 0, 0}, material);       // far off to the side
  MakeShape(PrimitiveType::Cube, {6.2f, 0, 0}, material, 2);  // its corner reaches into the view
  Graphics::ResetStatistics();
  camera->Render();
  EXPECT_EQ(Graphics::drawCalls(), 2);
}

TEST_F(HeadlessRenderTest, LineIsARibbonBetweenItsPoints) {
  auto [camera, target] = MakeCamera(32, 32, Color::black());
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(2.0f);
  // A connector from left to right across the middle, half a unit wide (4 pixels).
  auto* line = GameObject::Create("Connector")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {-1.5f, 0, 0});
  line->SetPosition(1, {1.5f, 0, 0});
  line->startWidth = line->endWidth = 0.5f;
  line->startColor = line->endColor = Color(1, 1, 0);
  camera->Render();
  const auto pixels = target->ReadPixels();
  EXPECT_TRUE(Near(At(pixels, 32, 16, 16), {255, 255, 0, 255}));
  EXPECT_TRUE(Near(At(pixels, 32, 16, 22), {0, 0, 0, 255}));  // above the ribbon
  EXPECT_TRUE(Near(At(pixels, 32, 2, 16), {0, 0, 0, 255}));   // past its start
  line->gameObject().SetActive(false);
  camera->Render();
  EXPECT_TRUE(Near(At(target->ReadPixels(), 32, 16, 16), {0, 0, 0, 255}));
}

// Opaque draws that test depth go near to far by their bounds' farthest point, so the
// depth test turns hidden fragments away before they are shaded and a floor round
// everything comes last; what ignores depth (a backdrop) keeps its place at the front
// of the queue, and transparent draws go far to near over them.
TEST_F(HeadlessRenderTest, OpaqueDrawsGoNearToFarAfterBackdropsAndTransparentOnesFarToNear) {
  auto [camera, target] = MakeCamera(32, 32, Color::black());
  auto lit = std::make_shared<Material>("Unlit/Color");
  auto glass = std::make_shared<Material>("Unlit/Color");
  glass->SetRenderQueue(3000);
  Shader* flat = Shader::Register("Test/Backdrop", Shader::standardVertexSource(),
                                  "#version 330 core\nout vec4 o_Color;\nvoid main() { o_Color = vec4(1.0); }\n",
                                  {.depthTest = false, .depthWrite = false, .cull = CullMode::Off});
  auto backdrop = std::make_shared<Material>(flat);
  std::vector<std::string> order;
  auto shape = [&](const char* name, const glm::vec3& at, std::shared_ptr<Material> material, float scale) {
    MeshRenderer* r = MakeShape(PrimitiveType::Cube, at, std::move(material), scale);
    r->onWillRender = [&order, name] { order.emplace_back(name); };
  };
  // Enabled in an order that is none of the drawn ones.
  shape("far glass", {0, 0, 20}, glass, 1);
  shape("floor", {0, -3, 5}, lit, 30);
  shape("far box", {1, 0, 12}, lit, 1);
  shape("backdrop", {0, 0, 30}, backdrop, 1);
  shape("near glass", {0, 0, -5}, glass, 1);
  shape("near box", {-1, 0, -6}, lit, 1);
  camera->Render();
  EXPECT_EQ(order, (std::vector<std::string>{"backdrop", "near box", "far box", "floor", "far glass", "near glass"}));
}

TEST_F(HeadlessRenderTest, BlitStretchesTheWholeSourceSmoothlyAndKeepsTheActiveTarget) {
  // Two pixels, red then blue, stretched over eight: the ends keep their colours and
  // the middle blends them; the active target and the camera's matrices stay.
  RenderTexture source(2, 1, false);
  RenderTexture::SetActive(&source);
  Graphics::Clear(true, false, Color(1, 0, 0, 1));
  Graphics::SetViewProjection(glm::mat4(1.0f), glm::mat4(1.0f));
  Material blue("Vertex Colour");
  blue.SetColor(Color(0, 0, 1, 1));
  // The unit quad moved over the right half of the target, in clip space.
  const glm::mat4 rightHalf = glm::translate(glm::mat4(1.0f), {0.5f, 0, 0}) * glm::scale(glm::mat4(1.0f), {1, 2, 1});
  Graphics::DrawMesh(*Mesh::GetPrimitive(PrimitiveType::Quad), rightHalf, blue);
  RenderTexture wide(8, 2);
  RenderTexture other(4, 4);
  RenderTexture::SetActive(&other);
  const glm::mat4 camera = glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  Graphics::SetViewProjection(glm::mat4(1.0f), camera);

  Graphics::Blit(source, &wide);
  EXPECT_EQ(Graphics::renderTarget(), &other);
  EXPECT_EQ(Graphics::worldToClip(), camera);
  const auto pixels = wide.ReadPixels();
  RenderTexture::SetActive(nullptr);
  for (int y = 0; y < 2; ++y) {
    EXPECT_TRUE(Near(At(pixels, 8, 0, y), {255, 0, 0, 255})) << testing::PrintToString(At(pixels, 8, 0, y));
    EXPECT_TRUE(Near(At(pixels, 8, 7, y), {0, 0, 255, 255})) << testing::PrintToString(At(pixels, 8, 7, y));
    const Color32 middle = At(pixels, 8, 4, y);
    EXPECT_GT(middle.r, 40) << testing::PrintToString(middle);
    EXPECT_GT(middle.b, 40) << testing::PrintToString(middle);
  }
  EXPECT_EQ(Graphics::TakeError(), 0u);
}

TEST_F(HeadlessRenderTest, WarmingUpDrawsEveryShaderAndLeavesTheScreenClearAndTheTargetAsItWas) {
  RenderTexture target(4, 4);
  RenderTexture::SetActive(&target);
  Graphics::ResetStatistics();
  Graphics::WarmUp();
  // Each shader into a camera-like target and into the screen, and one stretch.
  EXPECT_EQ(Graphics::drawCalls(), 2 * static_cast<int>(Shader::all().size()) + 1);
  EXPECT_EQ(Graphics::renderTarget(), &target);
  RenderTexture::SetActive(nullptr);
  for (const Color32& p : Graphics::ReadPixels(0, 0, 4, 4)) ASSERT_TRUE(Near(p, {0, 0, 0, 0}, 0));
  EXPECT_EQ(Graphics::TakeError(), 0u);
}
