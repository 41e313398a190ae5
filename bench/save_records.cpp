// A full save and a full load of the three records, encrypted, through the save store
// as the game runs it (files in a data folder of its own, stored settings saved too).
// A save costs the game's thread the bytes only (the records' and the stored settings'
// text); the store's writer thread puts them on disk, the settings last. Reported apart:
// the call on the game's thread, the time until the files are replaced, and the frame
// that sees the save land (it no longer writes the stored settings itself).
//
// Figures (RelWithDebInfo, taskset -c 3, so the writer's thread shares the game's core;
// medians of 3 repetitions on the shared build machine; arg 0 = /var/tmp on ext4, 1 =
// /dev/shm):
//                                        before (settings saved     after (settings
//                                        in the reporting frame)    by the writer)
//   frame reporting the save, disk           770-840 us                 60-68 us
//   frame reporting the save, memory         244-249 us                 67-74 us
//   full save until on disk, disk              1.02 ms                   0.96 ms
// What is left of the reporting frame is the frame itself, the trace lines, the hooks and
// OnGameDataSaved. The hand-over (BM_FullSaveEncrypted, 45-150 us either way) swings
// with the writer's thread taking the core; the settings' text adds a few microseconds.
#include "bench/BenchSaveData.h"
#include "core/Main.h"
#include "core/save/cSaveDataComponent_Achievements.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "core/save/cSaveDataManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

struct SaveObject {
  std::unique_ptr<engine::Engine> engine;
  cSaveDataManager* manager = nullptr;
  std::filesystem::path dir;

  explicit SaveObject(bool inMemory) {
    dir = UseBenchDataFolder("bench_save_records", inMemory);
    engine = std::make_unique<engine::Engine>();
    {
      engine::Engine::BuildScope scope;
      manager = CreateSaveObject();
    }
    engine->Frame(1.0f / 60.0f);
    // Progress deep into the game, so every array holds real values.
    auto& p = *Main::SaveDataPlayer();
    for (int level = 0; level < 60; ++level) {
      p.SetLevelUnlockedIndex(level);
      p.SetLevelStars(level, level % 4);
      p.TrySetHighscoreForLevel(level, 1000 + level * 37);
      p.IncreaseAttemptCount(level);
    }
    p.SetJumpTier(4);
    p.SetPlayerName("Benchmarker");
    Main::SaveDataStats()->SetNumberOfCompletedRuns(480);
  }
  ~SaveObject() {
    engine.reset();  // the store's end writes what is still handed over
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Arg 0: the data folder on the real disk (/var/tmp); arg 1: in memory (/dev/shm),
// which leaves the store's own work without the filesystem's flush of each replaced file.

// The full save as the game's thread pays for it: serialise, encrypt, hand over. Each
// save finds the writer idle, as a game's saves do (they come seconds apart).
void BM_FullSaveEncrypted(benchmark::State& state) {
  SaveObject save(state.range(0) == 1);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    save.manager->SaveGame();
    state.SetIterationTime(Seconds(start));
    save.manager->Flush();
  }
}
BENCHMARK(BM_FullSaveEncrypted)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Until the files are replaced on disk: the save, the writer's three record files and
// the stored settings, and the report on the game's thread.
void BM_FullSaveUntilOnDisk(benchmark::State& state) {
  SaveObject save(state.range(0) == 1);
  for (auto _ : state) {
    save.manager->SaveGame();
    save.manager->Flush();
  }
}
BENCHMARK(BM_FullSaveUntilOnDisk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The frame after the writer has finished: it reports the save (trace, hooks, counter,
// event) and writes nothing. "missed" counts frames that came before the writer was
// done (then nothing was reported in them).
void BM_FrameReportingALandedSave(benchmark::State& state) {
  SaveObject save(state.range(0) == 1);
  int missed = 0;
  for (auto _ : state) {
    save.manager->SaveGame();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int before = save.manager->GetSaveDataVersion();
    const auto start = std::chrono::steady_clock::now();
    save.engine->Frame(1.0f / 60.0f);
    state.SetIterationTime(Seconds(start));
    if (save.manager->GetSaveDataVersion() == before) {
      ++missed;
      save.manager->Flush();
    }
  }
  state.counters["missed"] = missed;
}
BENCHMARK(BM_FrameReportingALandedSave)->Arg(0)->Arg(1)->Iterations(150)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_FullLoadEncrypted(benchmark::State& state) {
  SaveObject save(state.range(0) == 1);
  save.manager->SaveGame();
  for (auto _ : state) save.manager->LoadSaveGame();
  benchmark::DoNotOptimize(Main::SaveDataPlayer()->GetHighScore());
}
BENCHMARK(BM_FullLoadEncrypted)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
