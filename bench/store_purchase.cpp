// A purchase with its save, as the game's thread pays for it: the 5-coin practice kit
// bought through the purchase flow, the virtual-goods package handing its balances file
// to its writer, and the currency change's full save of the three encrypted records
// handed to the save store's writer. Both writers put the files on disk off the game's
// thread; a second figure waits for them too.
//
// Figures (RelWithDebInfo, medians of 3 repetitions on the shared build machine; arg 0 =
// /var/tmp on ext4, 1 = /dev/shm; target: under 1 ms on the game's thread):
//                                      taskset -c 3      any core
//   purchase with its save, disk          450 us          283 us
//   purchase with its save, memory        147 us          121 us
//   until on disk, disk                   15.1 ms         19.0 ms   (the fsyncs)
//   until on disk, memory                 257 us          274 us
// On one core the two writers' threads take turns with the game's thread.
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
#include "platform/virtualgoods/StoreInventory.h"
#include "progression/cZelStoreManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kKit = "kit_practice";

struct StoreAndSave {
  std::unique_ptr<engine::Engine> engine;
  cSaveDataManager* saves = nullptr;
  cZelStoreManager* store = nullptr;
  std::filesystem::path dir;

  explicit StoreAndSave(bool inMemory) {
    const bool shm = inMemory && std::filesystem::is_directory("/dev/shm");
    const auto base = shm ? std::filesystem::path("/dev/shm")
                          : std::filesystem::is_directory("/var/tmp") ? std::filesystem::path("/var/tmp")
                                                                     : std::filesystem::temp_directory_path();
    dir = base / ("bench_store_purchase." + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::PlayerPrefs::Reload();
    engine::Log::SetEchoToStderr(false);
    engine = std::make_unique<engine::Engine>();
    {
      // The boot scene's save object, then "Main"'s store over the shipped catalogue.
      engine::Engine::BuildScope scope;
      auto* object = engine::GameObject::Create("SaveData");
      saves = object->AddComponent<cSaveDataManager>();
      auto* player = object->AddComponent<cSaveDataComponent_Player>();
      auto* stats = object->AddComponent<cSaveDataComponent_Stats>();
      auto* achievements = object->AddComponent<Zelmont::SaveData::cSaveDataComponent_Achievements>();
      player->m_SaveKey = "player";
      stats->m_SaveKey = "stats";
      achievements->m_SaveKey = "achievements";
      player->m_UseEncryption = stats->m_UseEncryption = achievements->m_UseEncryption = true;
      store = engine::GameObject::Create("ZelStoreManager")->AddComponent<cZelStoreManager>();
    }
    engine->Frame(1.0f / 60.0f);
  }
  ~StoreAndSave() {
    engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  // The coins back and the kit gone, everything on disk: each purchase finds both
  // writers idle, as a player's purchases do.
  void Reset() {
    if (store->GetItemBalance(kKit) > 0) store->TakeItem(kKit, 1, "bench");
    store->GiveItemForFree("currency_coins", 5, "bench", false);
    Settle();
  }
  void Settle() {
    saves->Flush();
    platform::virtualgoods::StoreInventory::Flush();
  }
  void Buy() {
    store->StartPurchaseItem(kKit, false, nullptr, nullptr, nullptr);
    if (store->GetItemBalance(kKit) != 1) throw std::logic_error("the kit was not bought");
  }
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Arg 0: the data folder on the real disk (/var/tmp); arg 1: in memory (/dev/shm).

// The purchase call on the game's thread: the flow, the package's change and hand-over,
// the events, and the full save's bytes handed over.
void BM_PurchaseWithSave(benchmark::State& state) {
  StoreAndSave game(state.range(0) == 1);
  for (auto _ : state) {
    game.Reset();
    const auto start = std::chrono::steady_clock::now();
    game.Buy();
    state.SetIterationTime(Seconds(start));
  }
}
BENCHMARK(BM_PurchaseWithSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Until the balances file and the save files are replaced on disk.
void BM_PurchaseWithSaveUntilOnDisk(benchmark::State& state) {
  StoreAndSave game(state.range(0) == 1);
  for (auto _ : state) {
    game.Reset();
    const auto start = std::chrono::steady_clock::now();
    game.Buy();
    game.Settle();
    state.SetIterationTime(Seconds(start));
  }
}
BENCHMARK(BM_PurchaseWithSaveUntilOnDisk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
