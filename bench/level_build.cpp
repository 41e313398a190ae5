// Building a shipped level headless, as a run's start does: its stadium scene with
// the navmesh baked from the walkable ground, then every feature and danger area of
// the level in one go (physics world installed, null renderer). One case per level;
// the target is under 50 ms for each.
//
// Figures (RelWithDebInfo, taskset to one core of the shared build machine, busy at load
// 60 to 80; before: every defender built every body variant at every level of detail,
// after: each (variant, level) mesh built once and shared):
//                          before       after
//   median of 80 levels    61 ms        27 ms
//   slowest                87 ms        45-50 ms (Level_051, Level_080)
//   levels over 50 ms      59           0-1
#include "app/StandardModules.h"
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTemplates.h"
#include "run/field/cStadium.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_BuildShippedLevel(benchmark::State& state) {
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  engine::Engine engine;
  auto* navMesh = AddStandardModules(engine, {.input = false, .device = false}).navMesh;
  Main::LevelManager.reset();
  auto* object = engine::GameObject::Create("LevelManager");
  object->SetActive(false);
  auto* levels = object->AddComponent<cLevelManager>();
  cLevelTemplates::SetupLevelManager(*levels);
  levels->m_bEditorMode = true;  // the whole build in this frame, without the waits
  object->SetActive(true);
  const int index = static_cast<int>(state.range(0));
  levels->SetLevel(index);
  if (!levels->m_currentLevel) {
    state.SkipWithError("no such level");
    return;
  }
  const auto scene = levels->m_currentLevel->m_eEnvironmentScene;

  for (auto _ : state) {
    engine::GameObject* stadium = nullptr;
    {
      engine::Engine::BuildScope build;
      stadium = &cStadium::Build(scene)->gameObject();
    }
    levels->StartRoutine(levels->CreateLevelFeatures());
    benchmark::DoNotOptimize(navMesh->polygonCount());

    state.PauseTiming();
    if (!navMesh->isBuilt() || !levels->GetContainerObject()) state.SkipWithError("level not built");
    levels->CleanupLevelFeatures();
    engine::Destroy(stadium);
    engine.Frame(1.0f / 60.0f);
    state.ResumeTiming();
  }
  state.SetLabel(levels->m_currentLevel->m_Name);
  Main::LevelManager.reset();
}

}  // namespace

BENCHMARK(BM_BuildShippedLevel)->DenseRange(0, 79)->Unit(benchmark::kMillisecond);
