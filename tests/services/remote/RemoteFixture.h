#pragma once
// The remote content service against a content network in the test's own process: an
// engine with the network module (trusting the test CA) and a headless device, the
// manager on its object with the sets a test places, a fresh data folder and stored
// settings, and a test HTTPS server whose tree the test fills.
#include "app/StandardModules.h"
#include "core/Main.h"
#include "core/app/ZelApp.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "platform/device/AlertDialog.h"
#include "platform/device/UiThread.h"
#include "services/cRemoteDataManager.h"
#include "services/remote/cRemoteData.h"
#include "support/LogCapture.h"
#include "support/FramesUntil.h"
#include "support/TestHttps.h"
#include "support/TestTempDir.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class RemoteFixture : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    engine::Application::SetPersistentDataPath(dir + "/data");
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::Application::SetStreamingAssetsPath(dir + "/streaming");
    engine::PlayerPrefs::Reload();
    engine::PlayerPrefs::DeleteAll();
    engine::Random::InitState(7);
    platform::AlertDialog::DismissAll();
    engine::net::HttpSettings http;
    http.caFile = pki.caFile;
    http.totalTimeoutMs = 5000;
    http.maxBodyBytes = 64 * 1024;
    AddStandardModules(engine, {.input = false,
                                .net = withNetwork ? std::optional(http) : std::nullopt,
                                .physics = false,
                                .navigation = false,
                                .audio = std::nullopt});
  }
  void TearDown() override {
    platform::UiThread::WaitIdle();
    platform::AlertDialog::DismissAll();
    engine::Application::SetStreamingAssetsPath("");
  }

  // The manager over `roots` (default: the test server), with the sets `place` adds;
  // it wakes now and starts (and polls) on the first frame.
  cRemoteDataManager& MakeManager(std::vector<std::string> roots = {},
                                  const std::function<void(engine::GameObject&)>& place = {}) {
    engine::Engine::BuildScope scope;
    if (withApp) {
      app = engine::GameObject::Create("ZelApp")->AddComponent<ZelApp>();
    }
    object = engine::GameObject::Create("RemoteDataManager");
    manager = object->AddComponent<cRemoteDataManager>();
    manager->m_InitialDownloadRoots = roots.empty() ? std::vector<std::string>{server.root()} : roots;
    manager->m_RemoteGameName = "game";
    if (place) place(*object);
    return *manager;
  }
  cRemoteData* AddSet(engine::GameObject& on, const std::string& name, cRemoteData::eFileType type,
                      const std::string& saveAs) {
    return on.AddComponent<cRemoteData>(name, type, saveAs);
  }

  // The set base path on the test server.
  static std::string Base() { return "/game/google/"; }
  // Serves a set's text and returns its checksum as the manifest writes it.
  long long Publish(const std::string& file, const std::string& text) {
    server.Serve(Base() + file, text);
    return std::stoll(cRemoteData::ChecksumText(text));
  }
  void Manifest(const std::string& crcsJson) { server.Serve(Base() + "crc.json", "{\"crcs\":" + crcsJson + "}"); }

  void Frame() {
    engine.Frame(kFrame);
    platform::UiThread::WaitIdle();
  }
  // Frames, each after a short real wait for the network, until `done` (false after 10 s).
  bool FramesUntil(const std::function<bool()>& done) {
    return ::FramesUntil([this] { Frame(); }, done);
  }
  // Frames until the poll rests (a manifest handled and no set downloading, or given up).
  bool UntilPollRests() {
    Frame();  // the manager starts, and polls, on a frame
    return FramesUntil([this] {
      if (manager->m_State == cRemoteDataManager::STATE_NONE) return true;
      if (manager->m_State != cRemoteDataManager::STATE_DOWNLOADED_CRC || manager->m_CRCRoutine) return false;
      for (const auto& [name, set] : manager->m_RemoteDataSources)
        if (set->IsDownloading()) return false;
      return true;
    });
  }
  // The addresses asked for, in order, without the cache-busting query.
  std::vector<std::string> Requested() const {
    std::vector<std::string> paths;
    for (const auto& line : trace.OfKind("http")) {
      std::string url = line["url"];
      paths.push_back(url.substr(0, url.find('?')));
    }
    return paths;
  }

  std::string dir = TestTempDir();
  TestPki pki{dir};
  TestHttpsServer server{pki};
  TraceCapture trace;
  LogCapture logs;
  engine::Engine engine;
  bool withApp = false;
  bool withNetwork = true;  // set before SetUp: false leaves the engine without a client
  ZelApp* app = nullptr;
  engine::GameObject* object = nullptr;
  cRemoteDataManager* manager = nullptr;
};
