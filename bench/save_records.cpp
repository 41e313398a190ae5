// A full save and a full load of the three records, encrypted, through the save store
// as the game runs it (files in a data folder of its own, stored settings flushed).
// A save costs the game's thread the bytes only; the store's writer thread puts them on
// disk. Reported apart: the call on the game's thread, the time until the files are
// replaced, and the frame that sees the save land (it flushes the stored settings).
#include "core/Main.h"
#include "core/cSaveDataComponent_Achievements.h"
#include "core/cSaveDataComponent_Player.h"
#include "core/cSaveDataComponent_Stats.h"
#include "core/cSaveDataManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

struct SaveObject {
  std::unique_ptr<engine::Engine> engine;
  cSaveDataManager* manager = nullptr;

  explicit SaveObject(bool inMemory) {
    // /tmp is a RAM disk on many machines; /var/tmp is on the real disk.
    const bool shm = inMemory && std::filesystem::is_directory("/dev/shm");
    const bool varTmp = std::filesystem::is_directory("/var/tmp");
    const auto base = shm ? std::filesystem::path("/dev/shm")
                          : varTmp ? std::filesystem::path("/var/tmp") : std::filesystem::temp_directory_path();
    const auto dir = base / "bench_save_records";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::PlayerPrefs::Reload();
    engine::Log::SetEchoToStderr(false);
    engine = std::make_unique<engine::Engine>();
    {
      engine::Engine::BuildScope scope;
      auto* object = engine::GameObject::Create("SaveData");
      manager = object->AddComponent<cSaveDataManager>();
      auto* player = object->AddComponent<cSaveDataComponent_Player>();
      auto* stats = object->AddComponent<cSaveDataComponent_Stats>();
      auto* achievements = object->AddComponent<Zelmont::SaveData::cSaveDataComponent_Achievements>();
      player->m_SaveKey = "player";
      stats->m_SaveKey = "stats";
      achievements->m_SaveKey = "achievements";
      player->m_UseEncryption = stats->m_UseEncryption = achievements->m_UseEncryption = true;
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

// Until the files are replaced on disk: the save, the writer's three record files, and
// the report on the game's thread, which flushes the stored settings.
void BM_FullSaveUntilOnDisk(benchmark::State& state) {
  SaveObject save(state.range(0) == 1);
  for (auto _ : state) {
    save.manager->SaveGame();
    save.manager->Flush();
  }
}
BENCHMARK(BM_FullSaveUntilOnDisk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The frame after the writer has finished: it reports the save and flushes the stored
// settings (the one file still written on the game's thread). "missed" counts frames
// that came before the writer was done (then nothing was reported in them).
void BM_FrameReportingALandedSave(benchmark::State& state) {
  SaveObject save(state.range(0) == 1);
  int missed = 0;
  for (auto _ : state) {
    save.manager->SaveGame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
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
BENCHMARK(BM_FrameReportingALandedSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_FullLoadEncrypted(benchmark::State& state) {
  SaveObject save(state.range(0) == 1);
  save.manager->SaveGame();
  for (auto _ : state) save.manager->LoadSaveGame();
  benchmark::DoNotOptimize(Main::SaveDataPlayer()->GetHighScore());
}
BENCHMARK(BM_FullLoadEncrypted)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
