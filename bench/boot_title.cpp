// A headless launch of the game executable to the title screen, as a whole process:
// start-up, the boot scene, the "Main" scene and the first frame of TITLE_SCREEN. A
// first run with a trace finds the frame the title comes up in; each timed run is then
// `game --headless --frames N` over a fresh data folder (a first launch). Reported:
// wall time per launch and the process's peak resident memory (wait4's ru_maxrss).
// Targets: 100 ms or less and 64 MB or less. Run it on a quiet machine; the median
// of the repetitions is the figure. BENCH_GAME=PATH launches another build of the
// game (to compare before and after a change).
//
// Figures (RelWithDebInfo, medians of 11 launches; the shared build machine was busy,
// load 30 to 50 on 15 cores, so the times are high and only the ratio holds; the
// first launch of a quiet machine took about 190 ms before):
//                                                   wall      peak RSS
//   context made at start, levels parsed in turn    219-432 ms  87.5 MB
//   context on first use                             92 ms      22.1 MB   (load 30)
//   context on first use, levels parsed side by side 103-152 ms 27.5 MB   (load 40-50)
//   with the sound table, every clip decoded at start 246-280 ms 57 MB     (load 5-20)
//   with the sound table, clips decoded on first play 69.5 ms   31.9 MB   (load 15)
// Later, with every page built at start and the shirt textures rendered at start in a
// software context of their own, side by side (load 60 to 80, taskset to one core):
//   shirt textures rendered at boot                  549 ms      126.9 MB
//   rendered when first read or drawn                195 ms       41.7 MB
//   (callgrind: 1.08 G instructions to the title against 0.51 G)
// Later still, the menu panorama painted when first drawn and the level readers' freed
// heap handed back, against the same old build (load about 20, taskset to one core):
//   before                                           406-414 ms  126.7 MB
//   after                                            229-237 ms   47.4 MB
//   (callgrind: 0.72 G instructions to the title against 0.57 G; what is left is the
//   level files' parsing, a third, and the title music's decoding, an eighth)
// Later, the level files' fields read from the build's level index (each layout read when
// its level is played) and the badges and kit textures painted when first drawn or read;
// the old build, main before, and after, alternating (load 15 to 20, taskset to one core):
//   old build                                        310 ms     126.8 MB
//   main before                                      220 ms      48.5 MB
//   after                                            140 ms      46.5 MB
//   (callgrind: 0.72 G, 0.58 G and 0.32 G instructions; of what is left the title music's
//   decoding is 74 M, the loader's relocations of 92 shared libraries 45 M, and building
//   the pages, the sign-up's preview character among them, about 90 M)
// Later, the sign-up's and the kit strip's preview figures built when first dressed or
// shown and the teams file read once; main before and after, alternating (load 14 to 15,
// taskset to one core, so only the ratio holds):
//   main before                                  90-119 ms     38.4 MB
//   after                                        87-108 ms     35.0 MB
//   (callgrind: 0.239 G instructions against 0.203 G; the loader's relocations are still
//   45 M, and building the pages about 53 M, the career map's 80 nodes 22 M of it)
// Later, the largest files of "Main" parsed on threads while the loading screen shows, the
// career map's files read in place and pictures painted when first bound; main before and
// after, alternating (a quiet machine, taskset to one core):
//   main before                                   70-74 ms     35.4 MB
//   after                                         63-68 ms     35.6 MB
//   (callgrind, 16 frames: 0.185 G instructions against 0.175 G; the frame that builds
//   "Main" 109 M on the game's thread against 87 M)
#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::filesystem::path kDir = std::filesystem::temp_directory_path() / "bench_boot_title";

struct Launch {
  bool ok = false;
  double seconds = 0.0;
  long peakKilobytes = 0;
};

std::string GamePath() {
  const char* other = std::getenv("BENCH_GAME");
  return other && *other ? other : GAME_EXECUTABLE;
}

// Runs the game with these arguments, its output thrown away, over a fresh data folder.
Launch RunGame(std::vector<std::string> args) {
  std::filesystem::remove_all(kDir / "data");
  args.insert(args.begin(), GamePath());
  args.insert(args.end(), {"--data-dir", (kDir / "data").string()});
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  Launch launch;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      launch.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      launch.peakKilobytes = usage.ru_maxrss;
      launch.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return launch;
}

// The frame the game flow enters TITLE_SCREEN in, from a traced run.
std::optional<int> TitleFrame() {
  const std::string trace = (kDir / "boot.jsonl").string();
  if (!RunGame({"--headless", "--frames", "300", "--trace", trace}).ok) return std::nullopt;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const auto json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_object() && json.value("kind", "") == "game_state" && json.value("to", "") == "TITLE_SCREEN")
      return json.value("frame", 0);
  }
  return std::nullopt;
}

void BM_BootToTitle(benchmark::State& state) {
  std::filesystem::create_directories(kDir);
  static const std::optional<int> frame = TitleFrame();
  if (!frame) {
    state.SkipWithError("the game did not reach TITLE_SCREEN");
    return;
  }
  double peakMegabytes = 0.0;
  for (auto _ : state) {
    const Launch launch = RunGame({"--headless", "--frames", std::to_string(*frame)});
    if (!launch.ok) {
      state.SkipWithError("the game did not run to the title");
      break;
    }
    state.SetIterationTime(launch.seconds);
    peakMegabytes += static_cast<double>(launch.peakKilobytes) / 1024.0;
  }
  state.counters["peak_rss_MB"] = benchmark::Counter(peakMegabytes, benchmark::Counter::kAvgIterations);
  state.counters["title_frame"] = *frame;
  std::filesystem::remove_all(kDir / "data");
}

}  // namespace

BENCHMARK(BM_BootToTitle)
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
