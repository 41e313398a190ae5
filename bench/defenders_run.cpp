// A shipped level played headless with its defenders chasing, as in a run: the
// stadium with its navmesh, the level's features, the in-run services and a runner
// in play running up the field (physics world, no renderer). Reported as simulated
// seconds per wall-clock second on one core; the target is at least 200.
#include "core/Main.h"
#include "core/cGameManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "presentation/cAudioManager.h"
#include "presentation/cReplayManager.h"
#include "progression/cTraitsUpgradeData.h"
#include "run/cEnemyAI.h"
#include "run/cGameModeManager.h"
#include "run/cLevelManager.h"
#include "run/cLevelTemplates.h"
#include "run/cPawn.h"
#include "run/cPlayerController.h"
#include "run/cPlayerManager.h"
#include "run/cRunnerModel.h"
#include "run/cStadium.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_DefendersRun(benchmark::State& state) {
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  engine::Engine engine;
  engine::Time::SetFixedDeltaTime(0.02f);
  engine.AddModule(std::make_unique<engine::PhysicsWorld>());
  engine.AddModule(std::make_unique<engine::Input>());
  engine.AddModule(std::make_unique<engine::NavMesh>());
  cGameModeManager* run = nullptr;
  cLevelManager* levels = nullptr;
  cPlayerManager* players = nullptr;
  {
    engine::Engine::BuildScope build;
    auto* managers = engine::GameObject::Create("Managers");
    managers->AddComponent<cGameManager>();
    run = managers->AddComponent<cGameModeManager>();
    managers->AddComponent<cAudioManager>();
    managers->AddComponent<cReplayManager>();
    levels = managers->AddComponent<cLevelManager>();
    auto* playerObject = engine::GameObject::Create("PlayerManager");
    playerObject->AddComponent<cPlayerController>();
    players = playerObject->AddComponent<cPlayerManager>();
    players->m_TraitUpgradeData = std::make_shared<cTraitsUpgradeData>();
    players->m_CharacterPrefab = [] { return cRunnerModel::Build(false); };
    players->m_KelvarPrefab = [] { return cRunnerModel::Build(true); };
    players->m_FootballProp = [] { return cRunnerModel::BuildFootball(); };
  }
  cLevelTemplates::SetupLevelManager(*levels, true);
  levels->m_bEditorMode = true;  // the whole build at once
  levels->SetLevel(static_cast<int>(state.range(0)));
  if (!levels->m_currentLevel) {
    state.SkipWithError("no such level");
    return;
  }
  {
    engine::Engine::BuildScope build;
    cStadium::Build(levels->m_currentLevel->m_eEnvironmentScene);
  }
  levels->StartRoutine(levels->CreateLevelFeatures());
  engine.Frame(kFrame);
  players->SpawnPlayer();
  engine.Frame(kFrame);
  run->SetState(cGameModeManager::InGameState::Gameplay);
  const auto defenders = levels->GetContainerObject()->GetComponentsInChildren<cEnemyAI>(true);

  double simulated = 0.0;
  for (auto _ : state) {
    engine.Frame(kFrame);
    simulated += kFrame;
  }
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["defenders"] = static_cast<double>(defenders.size());
  state.SetLabel(levels->m_currentLevel->m_Name);
}

}  // namespace

// Career levels 10 and 40: two defenders, and a later level with more of them.
BENCHMARK(BM_DefendersRun)->Arg(9)->Arg(39)->Iterations(1800)->Unit(benchmark::kMicrosecond);
