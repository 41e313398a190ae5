// A shipped level played headless with its defenders chasing, as in a run: the
// stadium with its navmesh, the level's features, the in-run services and a runner
// in play running up the field (physics world, no renderer). Reported as simulated
// seconds per wall-clock second on one core; the target is at least 200 on every
// level here. chase_sim_s_per_wall_s counts only the frames of the chase itself.
//
// Figures (RelWithDebInfo, one core of the shared build machine, 30 s of play each;
// wall figures swing with the machine's load, the low ends while parallel builds
// filled it; instructions per frame from callgrind):
//                    sim s / wall s          instructions per frame
//   level             before    after          before     after
//   Level_010 (2)     180-240   430-680         602 k     229 k
//   Level_040 (6)     120-185   280-450         855 k     361 k
//   Level_076 (10)     89-135   200-320        1187 k     495 k
// The gain came from trigger boxes that hold a body (the field's bounds hold them
// all) no longer running Bullet's penetration search, lone colliders resting
// between steps, kept world poses in Transform and the pair filter skipping pairs
// Bullet already has. What is left is mostly Bullet: the solver and the contact
// tests of a fallen ragdoll's limbs with the ground.
//
// A fallen runner's ragdoll then never came to rest: a limb flung through the 0.1 m
// ground stayed caught under it, and thin arms kept spinning about their length.
// With the rest settings of the authored ragdolls (drag, inertia floor, a sweep
// against the ground, sleep once slow) it lies still about 1.2 s after landing:
//                    wall us / frame         instructions per frame
//   level             before    after          before     after
//   Level_010 (2)      25-30    26             229 k      229 k   (never tackled)
//   Level_040 (6)      36-39    38-40          361 k      365 k
//   Level_076 (10)     53-55    47             495 k      389 k
// Level_076's solver fell from 246 to 184 M instructions over the run and its
// contact tests from 317 to 186 M. On Level_040 the body was not caught in the
// ground; there, as on 076, the still runner got up into his lying pose and stayed
// a pinned puppet, which kept its muscles awake. A runner brought down now stays
// down, so his ragdoll sleeps: 575 / 619 / 596 sim s per wall s on levels 10 / 40 /
// 76 (29-31 us a frame; the chase alone 527 / 486 / 352), the machine lightly loaded.
//
// Since the engine walks only active components and characters share their meshes
// (callgrind, Level_040, the whole bench): 1.88 G instructions against 1.78 G; this
// bench builds no pages and its characters before the timing, so little changes here.
#include "app/StandardModules.h"
#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/replay/cReplayManager.h"
#include "progression/cTraitsUpgradeData.h"
#include "run/defenders/cEnemyAI.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTemplates.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerController.h"
#include "run/runner/cPlayerManager.h"
#include "run/runner/cRunnerModel.h"
#include "run/field/cStadium.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_DefendersRun(benchmark::State& state) {
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  engine::Engine engine;
  engine::Time::SetFixedDeltaTime(0.02f);
  AddStandardModules(engine, {.device = false});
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

  // The chase alone is also timed: on the later levels the runner is down within
  // seconds and the rest of the run is the defenders' celebration.
  double simulated = 0.0, chaseSimulated = 0.0;
  std::chrono::steady_clock::duration chaseWall{};
  for (auto _ : state) {
    const bool chasing = run->GetGameState() == cGameModeManager::InGameState::Gameplay;
    const auto start = std::chrono::steady_clock::now();
    engine.Frame(kFrame);
    if (chasing) {
      chaseWall += std::chrono::steady_clock::now() - start;
      chaseSimulated += kFrame;
    }
    simulated += kFrame;
  }
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  if (chaseWall.count() > 0)
    state.counters["chase_sim_s_per_wall_s"] = chaseSimulated / std::chrono::duration<double>(chaseWall).count();
  state.counters["chase_s"] = chaseSimulated;
  state.counters["defenders"] = static_cast<double>(defenders.size());
  state.SetLabel(levels->m_currentLevel->m_Name);
}

}  // namespace

// Career levels 10 and 40, and 76: ten defenders and the most features of any level.
BENCHMARK(BM_DefendersRun)->Arg(9)->Arg(39)->Arg(75)->Iterations(1800)->Unit(benchmark::kMicrosecond);
