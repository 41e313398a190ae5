// The content service's cost on the game's thread while a set downloads: one frame of
// an engine holding only the network module, the content manager and its sets, with a
// set's request in flight (target: under 0.1 ms a frame). The server accepts the
// connection and never answers, so the request stays in flight for the whole run.
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/net/NetModule.h"
#include "services/cRemoteDataManager.h"
#include "services/remote/cRemoteData.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A loopback port that takes connections into its backlog and never serves them.
struct SilentServer {
  int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  SilentServer() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(sock, 16);
    socklen_t length = sizeof(address);
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
  }
  ~SilentServer() { ::close(sock); }
};

void BM_FrameWhileASetDownloads(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / "bench_remote_poll").string();
  std::filesystem::remove_all(dir);
  engine::Application::SetPersistentDataPath(dir);
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  engine::PlayerPrefs::Reload();
  SilentServer server;
  engine::Engine engine;
  engine::net::HttpSettings settings;
  settings.totalTimeoutMs = 600000;
  settings.connectTimeoutMs = 600000;
  engine.AddModule(std::make_unique<engine::net::NetModule>(settings));
  cRemoteDataManager* manager = nullptr;
  cRemoteData* set = nullptr;
  {
    engine::Engine::BuildScope scope;
    auto* object = engine::GameObject::Create("RemoteDataManager");
    manager = object->AddComponent<cRemoteDataManager>();
    manager->m_InitialDownloadRoots = {"127.0.0.1:" + std::to_string(server.port)};
    manager->m_RemoteGameName = "game";
    set = object->AddComponent<cRemoteData>("tweakables", cRemoteData::eFileType::XML, "zmdl001.dat");
  }
  engine.Frame(1.0f / 60.0f);  // the manager starts; its manifest request hangs as well
  set->RequestDownload("1");
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
  if (!set->IsDownloading()) state.SkipWithError("the download ended during the run");
  state.counters["pending_requests"] = static_cast<double>(engine.GetModule<engine::net::NetModule>()->client().pendingCount());
}
BENCHMARK(BM_FrameWhileASetDownloads)->Unit(benchmark::kMicrosecond);

}  // namespace
