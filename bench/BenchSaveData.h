#pragma once
// What the benchmarks that save share: a data folder of the process's own, and the
// boot scene's save object as the game builds it.
#include "core/save/cSaveDataComponent_Achievements.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "core/save/cSaveDataManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

#include <filesystem>
#include <string>
#include <unistd.h>

// A fresh folder named after the benchmark and this process (another run of it may be
// under way), in memory or on the real disk (/tmp is a RAM disk on many machines,
// /var/tmp is not), made the game's data folder with the shipped content.
inline std::filesystem::path UseBenchDataFolder(const std::string& name, bool inMemory) {
  const bool shm = inMemory && std::filesystem::is_directory("/dev/shm");
  const auto base = shm ? std::filesystem::path("/dev/shm")
                        : std::filesystem::is_directory("/var/tmp") ? std::filesystem::path("/var/tmp")
                                                                   : std::filesystem::temp_directory_path();
  const auto dir = base / (name + "." + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::Application::SetPersistentDataPath(dir.string());
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  engine::PlayerPrefs::Reload();
  engine::Log::SetEchoToStderr(false);
  return dir;
}

// The "SaveData" object with the manager and the three records, encrypted as shipped.
// Call inside a build scope.
inline cSaveDataManager* CreateSaveObject() {
  auto* object = engine::GameObject::Create("SaveData");
  auto* manager = object->AddComponent<cSaveDataManager>();
  auto* player = object->AddComponent<cSaveDataComponent_Player>();
  auto* stats = object->AddComponent<cSaveDataComponent_Stats>();
  auto* achievements = object->AddComponent<Zelmont::SaveData::cSaveDataComponent_Achievements>();
  player->m_SaveKey = "player";
  stats->m_SaveKey = "stats";
  achievements->m_SaveKey = "achievements";
  player->m_UseEncryption = stats->m_UseEncryption = achievements->m_UseEncryption = true;
  return manager;
}
