// The sponsor page rebuilds its time-left text every frame while it is up: the text
// alone, with the heap allocations it makes per call (expected 0), and a frame of the
// shown challenge page.
#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "ui/cPageTemplates.h"
#include "ui/cUIManager.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

namespace {
// Atomic because any thread may allocate. It is constant-initialised, so it is ready before a
// dynamic initialiser can call malloc.
std::atomic<long> g_Allocations{0};
}  // namespace

// Every heap allocation, operator new's included, goes through malloc: count them there.
extern "C" void* __libc_malloc(std::size_t size);
// This takes the place of the C library's malloc for the whole process, so it has to forward to
// glibc's own entry point; calling malloc here would recurse.
extern "C" void* malloc(std::size_t size) {
  g_Allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}

namespace {

// The engine is declared first, so it exists before the constructor body creates any object. The
// two plain pointers own nothing.
struct SponsorPage {
  engine::Engine engine;
  cSponsorsManager* sponsors = nullptr;
  cUIManager* manager = nullptr;
  SponsorPage() {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    {
      engine::Engine::BuildScope scope;
      engine::GameObject::Create("SaveData")->AddComponent<cSaveDataComponent_Player>();
      sponsors = engine::GameObject::Create("SponsorManager")->AddComponent<cSponsorsManager>();
      auto* ui = engine::GameObject::Create("UI");
      ui->AddComponent<engine::Canvas>();
      ui->AddComponent<engine::CanvasScaler>()->referenceResolution = {1280.0f, 720.0f};
      manager = engine::GameObject::Create("UIManager")->AddComponent<cUIManager>();
      // The challenge page is the only one listed, so no other page from this list adds to the
      // frame's time.
      manager->m_PageDrawOrder = {
          {cPage::ePage::SPONSORS_SCREEN, "SponsorChallengeScreen", cPageTemplates::Find("SponsorChallengeScreen")}};
    }
    engine.Frame(1.0f / 60.0f);
    sponsors->ResetTotalSponsorChallenges();
  }
};

// The counter is read on both sides of the call and the differences are summed; kAvgIterations
// then divides by the iteration count, so 6 allocations over 3 iterations report 2. Allocations by
// other threads in that window count too.
void BM_TimeLeftText(benchmark::State& state) {
  SponsorPage page;
  long allocations = 0;
  for (auto _ : state) {
    const long before = g_Allocations.load();
    benchmark::DoNotOptimize(page.sponsors->GetChallengeTimeRemainingString());
    allocations += g_Allocations.load() - before;
  }
  state.counters["allocations_per_call"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TimeLeftText);

void BM_ChallengePageFrame(benchmark::State& state) {
  SponsorPage page;
  page.manager->ShowPage(cPage::ePage::SPONSORS_SCREEN);
  // One simulated second (60 frames of 1/60 s) passes before timing starts, which keeps the page's
  // first frames out of the figure.
  for (int i = 0; i < 60; ++i) page.engine.Frame(1.0f / 60.0f);
  for (auto _ : state) page.engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_ChallengePageFrame);

}  // namespace
