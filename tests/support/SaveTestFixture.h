#pragma once
// A save object on a fresh engine in a folder of its own, with the log, the trace and
// the achievements sent to the game service captured.
#include "core/Base64.h"
#include "core/Main.h"
#include "core/save/StreamEncryption.h"
#include "core/app/ZelApp.h"
#include "core/save/cSaveDataComponent_Achievements.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "core/save/cSaveDataManager.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "social/NoNativeSocialAgent.h"
#include "social/cNativeSocial.h"
#include "support/LogCapture.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace savetest {

namespace fs = std::filesystem;
using Achievements = Zelmont::SaveData::cSaveDataComponent_Achievements;
using eAchievements = Achievements::cAchievements::eAchievements;

// The game-service agent of the save tests; it records the achievements it is sent.
// Get() registers it when no agent answers, and the fixture's TearDown lets go of it,
// so a game booted later in the same program registers its own agent.
class RecordingAgent : public NoNativeSocialAgent {
public:
  static RecordingAgent& Get() {
    static RecordingAgent agent;
    if (&cNativeSocial::Agent() != &agent) cNativeSocial::setAgent(agent);
    return agent;
  }
  std::string SocialName() const override { return "Recording"; }
  bool IsLoggedIn() const override { return true; }
  void SubmitAchievements(const std::map<std::string, double>& progress, bool showNotification) override {
    batches.push_back(progress);
    notifications.push_back(showNotification);
  }
  std::vector<std::map<std::string, double>> batches;
  std::vector<bool> notifications;
};

// The save store as in a window: its writer writes as soon as it is handed files, alongside
// the game's thread (headless, it holds them for the frame's flush). The manager takes the
// mode when it wakes: make one before building the store.
struct WindowedWriter {
  WindowedWriter() { engine::Application::SetHeadless(false); }
  ~WindowedWriter() { engine::Application::SetHeadless(true); }
  WindowedWriter(const WindowedWriter&) = delete;
  WindowedWriter& operator=(const WindowedWriter&) = delete;
};

struct SaveKeys {
  std::string player = "P", stats = "S", achievements = "A";
  bool encrypted = true;
};

class SaveFixture : public ::testing::Test {
protected:
  void SetUp() override {
    const char* base = std::getenv("GAME_TEST_TMP");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir = (base ? fs::path(base) : fs::temp_directory_path()) / ("save_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::PlayerPrefs::Reload();
    engine::Log::SetEchoToStderr(false);
    agent().batches.clear();
    agent().notifications.clear();
    handlers = {cSaveDataManager::OnGameDataLoaded.Add([this] { events.push_back("loaded"); }),
                cSaveDataManager::OnGameDataStart.Add([this] { events.push_back("start"); }),
                cSaveDataManager::OnGameDataSaved.Add([this] { events.push_back("saved"); })};
    StartEngine();
  }
  void TearDown() override {
    cSaveDataManager::OnGameDataLoaded.Remove(handlers[0]);
    cSaveDataManager::OnGameDataStart.Remove(handlers[1]);
    cSaveDataManager::OnGameDataSaved.Remove(handlers[2]);
    engine::Log::SetEchoToStderr(true);
    e.reset();
    engine::Clock::UseReal();
    cNativeSocial::ResetForTests();
  }

  static RecordingAgent& agent() { return RecordingAgent::Get(); }

  // A fresh engine, as a new run of the app over the same folder.
  void StartEngine() {
    e.reset();
    e = std::make_unique<engine::Engine>();
    manager = nullptr;
  }

  // The save object as the boot scene has it; Start (and the load) runs on the first frame.
  void Build(const SaveKeys& keys = {}, bool start = true) {
    {
      engine::Engine::BuildScope scope;
      auto* object = engine::GameObject::Create("SaveData");
      manager = object->AddComponent<cSaveDataManager>();
      player = object->AddComponent<cSaveDataComponent_Player>();
      stats = object->AddComponent<cSaveDataComponent_Stats>();
      achievements = object->AddComponent<Achievements>();
      player->m_SaveKey = keys.player;
      stats->m_SaveKey = keys.stats;
      achievements->m_SaveKey = keys.achievements;
      player->m_UseEncryption = stats->m_UseEncryption = achievements->m_UseEncryption = keys.encrypted;
    }
    if (start) Frame();
  }
  void Restart(const SaveKeys& keys = {}) {
    StartEngine();
    engine::PlayerPrefs::Reload();
    events.clear();
    Build(keys);
  }
  void Frame() { e->Frame(1.0f / 60.0f); }

  fs::path File(const std::string& name) const { return dir / name; }
  std::vector<uint8_t> ReadFile(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // The record stream inside an encrypted file.
  std::vector<uint8_t> DecryptedFile(const std::string& name) const {
    return StreamEncryption::Decrypt(*Base64::Decode(ZelApp::GetUniqueGameID()), ReadFile(name));
  }
  std::string ReadText(const std::string& name) const {
    const auto bytes = ReadFile(name);
    return std::string(bytes.begin(), bytes.end());
  }
  ino_t Inode(const std::string& name) const {
    struct stat info {};
    return ::stat(File(name).c_str(), &info) == 0 ? info.st_ino : 0;
  }
  bool Logged(engine::LogLevel level, const std::string& text) const {
    return logs.Has(level, text);
  }
  int CountLogged(const std::string& text) const {
    return logs.Count(text);
  }
  std::vector<std::string> FilesWritten() const {
    std::vector<std::string> out;
    for (const auto& line : trace)
      if (line.value("kind", "") == "file_written") out.push_back(line.value("path", ""));
    return out;
  }
  int Counter() const { return engine::PlayerPrefs::GetInt("savedata_ver", -1); }

  fs::path dir;
  std::unique_ptr<engine::Engine> e;
  cSaveDataManager* manager = nullptr;
  cSaveDataComponent_Player* player = nullptr;
  cSaveDataComponent_Stats* stats = nullptr;
  Achievements* achievements = nullptr;
  LogCapture logs;
  TraceCapture trace;
  std::vector<std::string> events;
  std::vector<int> handlers;
};

}  // namespace savetest
