// Headless frames rendered by llvmpipe at 1280x720 (the snapshot size): the
// placeholder stadium with characters and props as a level places them, and a
// stress scene of a few hundred lit shapes. A one-pixel read-back waits for the frame.
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ShapeAssembly.h"
#include "engine/render/Text.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Shapes hold the mesh and the material as shared, so the hundreds made from one material pointer
// all draw with that single Material.
void AddShape(PrimitiveType type, const glm::vec3& at, const glm::vec3& scale, const std::shared_ptr<Material>& m) {
  GameObject* go = GameObject::Create("Shape");
  go->transform().SetPosition(at);
  go->transform().SetLocalScale(scale);
  go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::GetPrimitive(type));
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
}

// Declared ahead because BuildScene calls it before its definition.
void AddHud();

void BuildScene(int shapes) {
  auto grass = std::make_shared<Material>("Simple Lit");
  grass->SetColor(Color(0.2f, 0.55f, 0.2f));
  auto stripe = std::make_shared<Material>("Simple Lit");
  stripe->SetColor(Color(0.25f, 0.62f, 0.25f));
  // The strips lie 10 apart from z = 0 to 110, and the material alternates with i: stripe on even
  // strips, grass on odd ones.
  for (int i = 0; i < 12; ++i)
    AddShape(PrimitiveType::Plane, {0, 0, i * 10.0f}, {5, 1, 1}, i % 2 ? grass : stripe);
  auto kit = std::make_shared<Material>("Simple Lit");
  kit->SetColor(Color(0.8f, 0.1f, 0.1f));
  auto skin = std::make_shared<Material>("Simple Lit");
  skin->SetColor(Color(0.9f, 0.7f, 0.55f));
  auto prop = std::make_shared<Material>("Simple Lit");
  prop->SetColor(Color(0.9f, 0.8f, 0.1f));
  for (int i = 0; i < shapes; ++i) {
    // Ten shapes to a row: i % 10 is the column, 4.5 apart from x = -20, and the integer division
    // i / 10 is the row, 4 apart. Shape 37 stands in column 7 of row 3, at x = 11.5, z = 12.
    const float x = static_cast<float>(i % 10) * 4.5f - 20.0f, z = static_cast<float>(i / 10) * 4.0f;
    // Ten columns do not divide by three, so the kinds shift by one from row to row instead of
    // lining up in columns.
    switch (i % 3) {
      case 0:
        AddShape(PrimitiveType::Capsule, {x, 1, z}, {0.8f, 0.9f, 0.8f}, kit);
        break;
      case 1:
        AddShape(PrimitiveType::Sphere, {x, 2.1f, z}, glm::vec3(0.5f), skin);
        break;
      default:
        AddShape(PrimitiveType::Cube, {x, 0.5f, z}, {1, 1, 0.3f}, prop);
        break;
    }
  }
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 15, -12});
  cam->transform().SetRotation(glm::angleAxis(glm::radians(35.0f), glm::vec3(1, 0, 0)));
  cam->AddComponent<Camera>();
  AddHud();
}

void AddHud() {
  GameObject* ui = GameObject::Create("UI");
  ui->AddComponent<Canvas>();
  GameObject* label = GameObject::Create("Score", &ui->transform());
  label->AddComponent<RectTransform>()->Fill();
  label->AddComponent<Text>()->SetText("SCORE 12345");
}

// The stadium, `characters` players spread over the field and a prop for every two.
void BuildLevel(int characters) {
  ShapeAssembly::BuildFromContent("render/placeholders.json", "stadium");
  const char* props[] = {"pickup", "surge_pickup", "dummy", "moving_dummy", "wall", "gate"};
  for (int i = 0; i < characters; ++i) {
    // Eight characters to a row, 5 apart and centred on x = 0 (-17.5 to 17.5), with rows 9 apart
    // from z = -48. Character 10 stands at x = -7.5, z = -39.
    const float x = static_cast<float>(i % 8) * 5.0f - 17.5f, z = static_cast<float>(i / 8) * 9.0f - 48.0f;
    ShapeAssembly::BuildFromContent("render/placeholders.json", "character")->transform().SetPosition({x, 0, z});
    // Only even i get here, so i / 2 counts the props and walks the list without gaps; the 6 must
    // match the length of props. Character 10 gets entry 5, the gate.
    if (i % 2 == 0)
      ShapeAssembly::BuildFromContent("render/placeholders.json", props[(i / 2) % 6])
          ->transform()
          .SetPosition({x + 2.5f, 0, z + 4.0f});
  }
  AddHud();
}

template <void (*Build)(int)>
void BM_HeadlessFrame(benchmark::State& state) {
  Application::SetContentPath(GAME_CONTENT_DIR);
  // Has to succeed before the scene is built and drawn; without a context the case is skipped with
  // a message.
  GraphicsDevice::Initialize({.backend = GraphicsBackend::Headless, .width = 1280, .height = 720});
  if (!GraphicsDevice::isActive()) {
    state.SkipWithError("no headless OpenGL context");
    return;
  }
  {
    // The inner block destroys the engine before the device is shut down below.
    Engine engine;
    Build(static_cast<int>(state.range(0)));
    // One full frame runs untimed. The loop then calls only RenderFrame, so component updates stay
    // out of the figure.
    engine.Frame(1.0f / 60.0f);
    for (auto _ : state) {
      RenderModule::RenderFrame();
      benchmark::DoNotOptimize(Graphics::ReadPixels(0, 0, 1, 1));
    }
    state.counters["draw_calls"] = Graphics::drawCalls();
  }
  GraphicsDevice::Shutdown();
}

}  // namespace

// Plain functions give the BENCHMARK macro a simple name to register and report for each scene
// builder.
void BM_HeadlessLevelFrame(benchmark::State& state) { BM_HeadlessFrame<BuildLevel>(state); }
void BM_HeadlessShapesFrame(benchmark::State& state) { BM_HeadlessFrame<BuildScene>(state); }

// The argument is the character count: 24 makes three rows with 12 props, 48 six rows with 24.
BENCHMARK(BM_HeadlessLevelFrame)->Arg(24)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessShapesFrame)->Arg(300)->Unit(benchmark::kMillisecond);
