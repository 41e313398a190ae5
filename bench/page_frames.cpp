// Frame cost of the page framework: every authored page created, all resting, and
// the same with one page transitioning (its animator is the only one advancing).
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "ui/cPageTemplates.h"
#include "ui/cUIManager.h"

#include <benchmark/benchmark.h>

namespace {

struct Pages {
  engine::Engine engine;
  cUIManager* manager = nullptr;
  Pages() {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    {
      engine::Engine::BuildScope scope;
      auto* ui = engine::GameObject::Create("UI");
      ui->AddComponent<engine::Canvas>();
      ui->AddComponent<engine::CanvasScaler>();
      manager = engine::GameObject::Create("UIManager")->AddComponent<cUIManager>();
      manager->m_PageDrawOrder = cUIManager::ReadPageDrawOrder(*engine::Resources::LoadJson("ui/pages.json"), cPageTemplates::Find);
    }
    engine.Frame(1.0f / 60.0f);
  }
};

void BM_AllPagesResting(benchmark::State& state) {
  Pages pages;
  for (auto _ : state) pages.engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_AllPagesResting);

void BM_OnePageTransitioning(benchmark::State& state) {
  Pages pages;
  bool show = true;
  int frame = 0;
  for (auto _ : state) {
    // A show or hide every 20 frames keeps one page in transition most of the time.
    if (frame++ % 20 == 0) {
      if (show) pages.manager->ShowPage(cPage::ePage::TITLE_SCREEN);
      else pages.manager->HidePage(cPage::ePage::TITLE_SCREEN);
      show = !show;
    }
    pages.engine.Frame(1.0f / 60.0f);
  }
}
BENCHMARK(BM_OnePageTransitioning);

void BM_CreateAllPages(benchmark::State& state) {
  for (auto _ : state) {
    Pages pages;
    benchmark::DoNotOptimize(pages.manager);
  }
}
BENCHMARK(BM_CreateAllPages)->Unit(benchmark::kMillisecond);

}  // namespace
