// Frame cost of the career map page while its strip scrolls: the layout is frozen after
// its first pass and only the groups near the window stay on. For comparison, the same
// with every group kept on (the culling pass still runs, switching nothing).
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/cPageTemplates.h"
#include "ui/cUIManager.h"
#include "ui/careermap/cLevelScrollMap.h"

#include <benchmark/benchmark.h>

namespace {

struct CareerMapPage {
  engine::Engine engine;
  cUIManager* manager = nullptr;
  cLevelScrollMap* map = nullptr;
  CareerMapPage() {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    {
      engine::Engine::BuildScope scope;
      auto* ui = engine::GameObject::Create("UI");
      ui->AddComponent<engine::Canvas>();
      ui->AddComponent<engine::CanvasScaler>()->referenceResolution = {1280.0f, 720.0f};
      manager = engine::GameObject::Create("UIManager")->AddComponent<cUIManager>();
      manager->m_PageDrawOrder = {{cPage::ePage::LEVEL_SELECT_SCREEN, "LevelSelectScreen", cPageTemplates::Find("LevelSelectScreen")}};
    }
    engine.Frame(1.0f / 60.0f);
    manager->ShowPage(cPage::ePage::LEVEL_SELECT_SCREEN);
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);
    map = Main::m_LevelScrollMap.get();
  }
  // One frame with the strip a little further along, back and forth over its length.
  void ScrollFrame(int& frame) {
    const float t = static_cast<float>(frame++ % 600) / 300.0f;
    map->m_Scroller->SetHorizontalNormalizedPosition(t <= 1.0f ? t : 2.0f - t);
    engine.Frame(1.0f / 60.0f);
  }
};

void BM_CareerMapScrolling(benchmark::State& state) {
  CareerMapPage page;
  int frame = 0;
  for (auto _ : state) page.ScrollFrame(frame);
}
BENCHMARK(BM_CareerMapScrolling);

void BM_CareerMapScrollingEveryGroupOn(benchmark::State& state) {
  CareerMapPage page;
  // No culling: the scroll listener goes and every group is switched on.
  page.map->m_Scroller->onValueChanged.Clear();
  for (engine::RectTransform* group : page.map->m_Groups) group->gameObject().SetActive(true);
  int frame = 0;
  for (auto _ : state) page.ScrollFrame(frame);
}
BENCHMARK(BM_CareerMapScrollingEveryGroupOn);

}  // namespace
