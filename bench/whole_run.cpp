// Whole runs of shipped levels as the executable plays them headless: the game boots,
// a script starts the level, and the run goes through its set-up, the intro flight,
// the tutorial where the level has one, the countdown and play to the results
// (touchdown, tackle and replay, or sideline). The tutorial's bubbles and the replay
// wait for taps: the bench taps the screen's middle every 16 frames while either is up,
// as a player reading along would. With BENCH_SCRIPTS=DIR each level's run is written
// there as an input script ("level_N.jsonl", its frame count in the first line), to play
// it with the executable (`game --headless --input FILE --frames N`: its peak memory, or
// another build of the game).
// Only headless snapshots draw, so no frame is rendered here. Timed from the level's
// start to the results, reported as simulated seconds per wall-clock second (the
// target is at least 200), with the seconds of play each run lasted. Pin it to one
// core (taskset -c N) so the save writer's thread shares it, as on a phone's busy core.
//
// Figures, side by side with the build of the game before the engine walked only the
// active components and characters shared their meshes (RelWithDebInfo, the shared
// build machine under a load of 12-20 on 15 cores, so the instruction counts are the
// firm figure: callgrind of the executable playing each run's script, seed 1, run = from
// the frame the level starts to the results; CPU time = user + sys of that process,
// taskset to one core, 3 alternating passes; peak RSS over the whole process):
//   level   seconds     run instructions        whole process          run sim s /     peak RSS MB
//           of play     before   after          before   after         CPU s           before  after
//   1       15.9        1.28 G   0.72 G (1.78x) 2.56 G   1.29 G (1.99x) 70-115 / 134-303  142     56
//   10      24.4        1.77 G   1.11 G (1.60x) 3.05 G   1.68 G (1.81x) 63-84  / 137-142  145     56
//   40       6.7        1.09 G   0.58 G (1.88x) 2.37 G   1.15 G (2.06x) 47-73  / 79-107   157     57
//   76       7.7        2.13 G   1.24 G (1.72x) 3.41 G   1.82 G (1.88x) 25-41  / 46-69    173     58
// Since those figures: a headless sound nobody hears (no capture) is timed by its file's
// header instead of being decoded, the unheard mix skips ahead where that is exact, each
// frame hook walks only the components that have it, component lookups of a final class
// compare type identities instead of casting, a layout group works its rectangle out once
// per pass, the animation walks copy no handles, a bone's local matrix is kept apart from
// its world one, and the sign-up's preview figure is built when first shown. Whole
// process against the same old build (callgrind, seed 1; peak RSS by /usr/bin/time):
//   level   whole process                 peak RSS MB
//           before   after                before  after
//   1       2.55 G   0.83 G (3.08x)       142     46
//   10      3.04 G   1.19 G (2.57x)       145     46
//   40      2.37 G   0.71 G (3.35x)       157     47
//   76      3.41 G   1.31 G (2.61x)       173     49
// What is left is mostly Bullet's step (the solver, a third of it the ragdolls'
// cone-twist joints; the collision tests; the bounds), then the loader's symbol lookups
// across the shared libraries (about 45 M a run) and the boot's page building.
#include "app/GameRunner.h"
#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "run/flow/cGameModeManager.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using S = cGameManager::eState;

bool InState(S state) { return Main::GameManager && Main::GameManager->m_State == state; }

// A tap on the screen's middle every 16 frames while a tutorial bubble or the replay
// waits; a finger that went down always comes up two frames later. Each tap is kept as
// input-script lines, so the same run can be played by the executable.
struct Tapper {
  bool down = false;
  std::string script;
  void Step(GameRunner& game, int frame) {
    using R = cGameModeManager::InGameState;
    engine::Input* input = game.engine().GetModule<engine::Input>();
    if (!input) return;
    const auto run = cGameModeManager::CurrentGameState();
    const bool asked = run && (*run == R::FTUE || *run == R::Replay);
    const glm::vec2 middle(640.0f, 500.0f);
    if (!down && asked && frame % 16 == 0) Touch(game, *input, engine::TouchPhase::Began, "began", middle);
    else if (down && frame % 16 == 2) Touch(game, *input, engine::TouchPhase::Ended, "ended", middle);
  }
  void Touch(GameRunner& game, engine::Input& input, engine::TouchPhase phase, const char* name, glm::vec2 at) {
    input.PushTouch(0, phase, at, engine::Time::unscaledTimeAsDouble());
    down = phase == engine::TouchPhase::Began;
    // Seen by the next frame's input.
    script += fmt::format(R"({{"frame": {}, "kind": "touch", "finger": 0, "phase": "{}", "x": {}, "y": {}}})", game.framesRun() + 1,
                          name, at.x, at.y) +
              "\n";
  }
};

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
    options.seed = 1;  // the same run every time, and the same as its script played by the executable
    options.dataDir = dir.string();
    options.inputPath = (dir / "input.jsonl").string();
    const std::string play =
        fmt::format(R"({{"frame": 30, "kind": "button", "button": "LEVEL_SELECT_NODE_PLAY", "level": {}}})", level) + "\n";
    std::ofstream(options.inputPath) << play;
    GameRunner game(options);
    if (!game.Start()) {
      state.SkipWithError("the game did not start");
      break;
    }
    for (int i = 0; i < 1000 && !InState(S::LEVEL_STARTING); ++i) game.Step();
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    Tapper tapper;
    for (; frames < 60 * 200 && !InState(S::LEVEL_COMPLETE); ++frames) {
      tapper.Step(game, frames);
      game.Step();
    }
    const auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(wall);
    if (!InState(S::LEVEL_COMPLETE)) {
      state.SkipWithError("the run did not reach the results");
      break;
    }
    if (const char* scripts = std::getenv("BENCH_SCRIPTS"); scripts && *scripts)
      std::ofstream(std::filesystem::path(scripts) / fmt::format("level_{}.jsonl", level))
          << "# frames: " << game.framesRun() << "\n"
          << play << tapper.script;
    simulated += frames * options.frameTime;
    if (Main::GameModeManager) played += Main::GameModeManager->m_fGameTimer;
  }
  engine::Log::RemoveSink(sink);
  std::filesystem::remove_all(dir);
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["play_s"] = benchmark::Counter(played, benchmark::Counter::kAvgIterations);
  // The process's high-water mark so far: run one level per process to read it per level.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

BENCHMARK(BM_WholeRun)->Arg(1)->Arg(10)->Arg(40)->Arg(76)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
