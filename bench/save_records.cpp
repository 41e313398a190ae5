// A full save and a full load of the three records, encrypted, through the save store
// as the game runs it (files in a data folder of its own, stored settings flushed).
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

#include <filesystem>
#include <memory>

namespace {

struct SaveObject {
  std::unique_ptr<engine::Engine> engine;
  cSaveDataManager* manager = nullptr;

  explicit SaveObject(bool inMemory) {
    const bool shm = inMemory && std::filesystem::is_directory("/dev/shm");
    const auto base = shm ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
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

// Arg 0: the data folder on the temporary folder's disk; arg 1: in memory (/dev/shm),
// which leaves the store's own work without the filesystem's flush of each replaced file.
void BM_FullSaveEncrypted(benchmark::State& state) {
  SaveObject save(state.range(0) == 1);
  for (auto _ : state) save.manager->SaveGame();
}
BENCHMARK(BM_FullSaveEncrypted)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FullLoadEncrypted(benchmark::State& state) {
  SaveObject save(state.range(0) == 1);
  save.manager->SaveGame();
  for (auto _ : state) save.manager->LoadSaveGame();
  benchmark::DoNotOptimize(Main::SaveDataPlayer()->GetHighScore());
}
BENCHMARK(BM_FullLoadEncrypted)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
