// Whole runs of shipped levels as the executable plays them headless: the game boots,
// a script starts the level, and the run goes through its set-up, the intro flight,
// the countdown and play to the results (touchdown, tackle and replay, or sideline).
// Only headless snapshots draw, so no frame is rendered here. Timed from the level's
// start to the results, reported as simulated seconds per wall-clock second (the
// target is at least 200), with the seconds of play each run lasted. Pin it to one
// core (taskset -c N) so the save writer's thread shares it, as on a phone's busy core.
//
// Figures (RelWithDebInfo, taskset to one core of the shared build machine, 5 runs each;
// the runner runs straight, so on the later levels a defender soon brings him down):
//   level    sim s / wall s    seconds of play
//   1            355               15.9 (touchdown)
//   10           498               24.4
//   40           443                6.7
//   76           220                7.7
#include "app/GameRunner.h"
#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "run/flow/cGameModeManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using S = cGameManager::eState;

bool InState(S state) { return Main::GameManager && Main::GameManager->m_State == state; }

void BM_WholeRun(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_whole_run";
  const int sink = engine::Log::AddSink([](engine::LogLevel, const std::string&) {});
  double simulated = 0.0, played = 0.0;
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    GameOptions options;
    options.headless = true;
    options.dataDir = dir.string();
    options.inputPath = (dir / "input.jsonl").string();
    std::ofstream(options.inputPath) << R"({"frame": 30, "kind": "button", "button": "LEVEL_SELECT_NODE_PLAY", "level": )"
                                     << level << "}\n";
    GameRunner game(options);
    if (!game.Start()) {
      state.SkipWithError("the game did not start");
      break;
    }
    for (int i = 0; i < 1000 && !InState(S::LEVEL_STARTING); ++i) game.Step();
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    for (; frames < 60 * 200 && !InState(S::LEVEL_COMPLETE); ++frames) game.Step();
    const auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(wall);
    if (!InState(S::LEVEL_COMPLETE)) {
      state.SkipWithError("the run did not reach the results");
      break;
    }
    simulated += frames * options.frameTime;
    if (Main::GameModeManager) played += Main::GameModeManager->m_fGameTimer;
  }
  engine::Log::RemoveSink(sink);
  std::filesystem::remove_all(dir);
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["play_s"] = benchmark::Counter(played, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_WholeRun)->Arg(1)->Arg(10)->Arg(40)->Arg(76)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
