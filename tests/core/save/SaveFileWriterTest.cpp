// Built with ThreadSanitizer in CI: the game's thread hands save files to the save
// store's writer thread while that thread writes them, and reads what has landed.
#include "support/TestTempDir.h"
#include "core/Base64.h"
#include "core/Main.h"
#include "core/save/StreamEncryption.h"
#include "core/app/ZelApp.h"
#include "core/save/cSaveDataComponent_Achievements.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "core/save/cSaveDataManager.h"
#include "core/save/cSaveFileWriter.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "support/SaveTestFixture.h"
#include "support/TraceCapture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file's content: its version as six digits, repeated to `size` bytes, so a reader can
// tell a whole file of one version from a torn one.
std::vector<uint8_t> Version(int version, size_t size = 2048) {
  const std::string digits = std::to_string(1000000 + version).substr(1);
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(digits[i % digits.size()]);
  return bytes;
}

// The version of a whole file of one version; -1 for a torn or foreign one.
int VersionOf(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 6) return -1;
  const int version = std::stoi(std::string(bytes.begin(), bytes.begin() + 6));
  return bytes == Version(version, bytes.size()) ? version : -1;
}

cSaveFileWriter::sBatch Batch(std::vector<cSaveFileWriter::sFile> files, int fullSaves) {
  cSaveFileWriter::sBatch batch;
  batch.files = std::move(files);
  batch.nFullSaves = fullSaves;
  return batch;
}

// A fresh data folder for the store with its stored settings, the store's log kept
// off the console and the trace captured, for as long as the test needs them.
struct StoreFolder {
  StoreFolder() : dir(TestTempDir()) {
    engine::Application::SetPersistentDataPath(dir.string());
    engine::PlayerPrefs::Reload();
    engine::Log::SetEchoToStderr(false);
  }
  ~StoreFolder() { engine::Log::SetEchoToStderr(true); }
  fs::path dir;
  TraceCapture trace;
};

// The save store as the game has it: the manager and the three records, keyed
// "P", "S" and "A", woken and through their first frame.
struct SaveScene {
  SaveScene() {
    {
      engine::Engine::BuildScope scope;
      auto* object = engine::GameObject::Create("SaveData");
      manager = object->AddComponent<cSaveDataManager>();
      player = object->AddComponent<cSaveDataComponent_Player>();
      stats = object->AddComponent<cSaveDataComponent_Stats>();
      achievements = object->AddComponent<Zelmont::SaveData::cSaveDataComponent_Achievements>();
      player->m_SaveKey = "P";
      stats->m_SaveKey = "S";
      achievements->m_SaveKey = "A";
    }
    engine.Frame(1.0f / 60.0f);
  }
  engine::Engine engine;
  cSaveDataManager* manager = nullptr;
  cSaveDataComponent_Player* player = nullptr;
  cSaveDataComponent_Stats* stats = nullptr;
  Zelmont::SaveData::cSaveDataComponent_Achievements* achievements = nullptr;
};

// The files the trace says were written, in order.
std::vector<std::string> WrittenFiles(const std::vector<nlohmann::json>& trace) {
  std::vector<std::string> written;
  for (const auto& line : trace)
    if (line.value("kind", "") == "file_written") written.push_back(line.value("path", ""));
  return written;
}

TEST(SaveFileWriter, AFileBeingWrittenIsWrittenOnceMoreWithOnlyTheNewestBytes) {
  const fs::path dir = TestTempDir();
  const fs::path x = dir / "x.zmg", y = dir / "y.zmg";
  // The temporary file is a pipe: the writer's first write of x stalls until this test
  // reads it, which holds that write under way while more saves come in.
  const std::string pipe = x.string() + ".tmp";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto first = Version(1, 256 * 1024);  // more than a pipe holds
  cSaveFileWriter writer;
  writer.Submit(Batch({{"x", x, first}}, 0));
  // Opening the reading end returns once the writer has opened its end.
  const int fd = ::open(pipe.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  writer.Submit(Batch({{"x", x, Version(2)}, {"y", y, Version(2)}}, 1));
  writer.Submit(Batch({{"y", y, Version(3)}, {"x", x, Version(3)}}, 1));
  std::vector<uint8_t> piped;
  uint8_t buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) piped.insert(piped.end(), buffer, buffer + n);
  ::close(fd);
  writer.Drain();

  EXPECT_EQ(piped, first);
  EXPECT_EQ(ReadFile(x), Version(3));
  EXPECT_EQ(ReadFile(y), Version(3));
  // The two later saves became one batch: version 2 never reached the disk, and x was
  // written once after the write that was under way.
  const auto results = writer.TakeResults();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].written, (std::vector<std::string>{"x"}));
  EXPECT_EQ(results[0].nFullSaves, 0);
  EXPECT_EQ(results[1].written, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(results[1].nFullSaves, 2);
  EXPECT_FALSE(results[1].failedFile);
  EXPECT_TRUE(writer.TakeResults().empty());
}

// Headless runs: however long the thread has between two hand-overs, a holding writer
// writes nothing until a wait asks for it, and then writes them as one batch.
TEST(SaveFileWriter, AHoldingWriterMergesTheHandOversBetweenTwoWaitsWhateverTheTiming) {
  const fs::path dir = TestTempDir();
  const fs::path x = dir / "x.zmg", y = dir / "y.zmg";
  cSaveFileWriter writer(cSaveFileWriter::eRelease::OnWait);
  writer.Submit(Batch({{"x", x, Version(1)}}, 1));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(x));
  writer.Submit(Batch({{"y", y, Version(1)}, {"x", x, Version(2)}}, 1));
  writer.Drain();
  auto results = writer.TakeResults();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].written, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(results[0].nFullSaves, 2);
  EXPECT_EQ(ReadFile(x), Version(2));

  // A wait for one file writes what is held; the end of the writer writes the rest.
  writer.Submit(Batch({{"y", y, Version(3)}}, 0));
  writer.WaitFor(y);
  EXPECT_EQ(ReadFile(y), Version(3));
  {
    cSaveFileWriter ending(cSaveFileWriter::eRelease::OnWait);
    ending.Submit(Batch({{"x", x, Version(4)}}, 0));
  }
  EXPECT_EQ(ReadFile(x), Version(4));
}

TEST(SaveFileWriter, ManyHandOversLandNewestLastWhileAReaderWatchesAndNoneIsLostAtTheEnd) {
  const fs::path dir = TestTempDir();
  const std::vector<fs::path> paths = {dir / "a.zmg", dir / "b.zmg", dir / "c.zmg"};
  std::atomic<bool> stop = false;
  std::atomic<int> torn = 0, backwards = 0;
  std::thread reader([&] {
    std::vector<int> last(paths.size(), -1);
    while (!stop) {
      for (size_t i = 0; i < paths.size(); ++i) {
        std::error_code error;
        if (!fs::exists(paths[i], error)) continue;
        const int version = VersionOf(ReadFile(paths[i]));
        if (version < 0) ++torn;
        else if (version < last[i]) ++backwards;
        else last[i] = version;
      }
    }
  });

  constexpr int kSaves = 300;
  auto writer = std::make_unique<cSaveFileWriter>();
  int reported = 0;
  for (int v = 1; v <= kSaves; ++v) {
    std::vector<cSaveFileWriter::sFile> files;
    for (size_t i = 0; i < paths.size(); ++i)
      if (v % (i + 1) == 0) files.push_back({paths[i].filename().string(), paths[i], Version(v)});
    writer->Submit(Batch(std::move(files), 1));
    if (v % 50 == 0)
      for (const auto& r : writer->TakeResults()) reported += r.nFullSaves;
  }
  writer->Drain();
  for (const auto& r : writer->TakeResults()) reported += r.nFullSaves;
  EXPECT_EQ(reported, kSaves);  // merged or not, every hand-over is accounted for
  for (const auto& path : paths) EXPECT_EQ(VersionOf(ReadFile(path)), kSaves) << path;

  // The writer ends with work still handed over: its end writes it all.
  std::vector<cSaveFileWriter::sFile> last;
  for (const auto& path : paths) last.push_back({path.filename().string(), path, Version(kSaves + 1)});
  writer->Submit(Batch(std::move(last), 1));
  writer.reset();
  stop = true;
  reader.join();

  EXPECT_EQ(torn, 0);
  EXPECT_EQ(backwards, 0);
  for (const auto& path : paths) EXPECT_EQ(VersionOf(ReadFile(path)), kSaves + 1) << path;
  for (const auto& path : paths) EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
}

// The save store on the game's thread: saving every frame while the writer writes, then
// the app is paused, which must leave the newest records on disk.
TEST(SaveFileWriter, TheStoreSavingEveryFrameLeavesTheNewestRecordsOnDiskAtPause) {
  StoreFolder folder;
  savetest::WindowedWriter windowed;  // the writer at work while the game goes on
  {
    SaveScene save;
    auto& [engine, manager, player, stats, achievements] = save;
    player->m_UseEncryption = stats->m_UseEncryption = achievements->m_UseEncryption = true;
    constexpr int kFrames = 120;
    for (int i = 1; i <= kFrames; ++i) {
      player->GetSaveData().SetSurgePoints(i);
      manager->SaveGame();
      stats->GetSaveData().SetNumberOfBootups(i);
      manager->SaveGame("S");
      engine.Frame(1.0f / 60.0f);
    }
    engine.SetApplicationPaused(true);
    const auto key = *Base64::Decode(ZelApp::GetUniqueGameID());
    const auto dir = fs::path(engine::Application::persistentDataPath());
    EXPECT_EQ(StreamEncryption::Decrypt(key, ReadFile(dir / "zmsvg01_P.zmg")),
              cSaveDataComponent::cSaveData::Serialize(player->GetSaveData()));
    EXPECT_EQ(StreamEncryption::Decrypt(key, ReadFile(dir / "zmsvg01_S.zmg")),
              cSaveDataComponent::cSaveData::Serialize(stats->GetSaveData()));
    EXPECT_EQ(manager->GetSaveDataVersion(), kFrames + 1);
  }
}

// The settings saved on the game's thread while the writer is still on the full save's
// records: the save's older settings text must not replace the newer file, and the
// counter the save raises still reaches the disk, through the writer.
TEST(SaveFileWriter, SettingsSavedWhileAFullSaveIsOnItsWayKeepTheChangeAndGetTheRaisedCounter) {
  StoreFolder folder;
  savetest::WindowedWriter windowed;  // the writer at work while the game goes on
  const fs::path& dir = folder.dir;
  const std::vector<nlohmann::json>& trace = folder.trace.lines;
  {
    SaveScene save;
    cSaveDataManager* manager = save.manager;
    // The first record's temporary file is a pipe: the writer cannot open it, and so
    // gets no further, until this test opens the reading end.
    const std::string pipe = (dir / "zmsvg01_P.zmg.tmp").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    manager->SaveGame();
    engine::PlayerPrefs::SetInt("late", 7);
    EXPECT_TRUE(engine::PlayerPrefs::Save());
    const int fd = ::open(pipe.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    uint8_t buffer[4096];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
    ::close(fd);
    manager->Flush();

    EXPECT_EQ(manager->GetSaveDataVersion(), 1);
    const auto text = ReadFile(dir / engine::PlayerPrefs::kFileName);
    EXPECT_EQ(std::string(text.begin(), text.end()), engine::PlayerPrefs::Serialize());
    const auto onDisk = nlohmann::json::parse(text);
    EXPECT_EQ(onDisk["int"]["late"], 7);
    EXPECT_EQ(onDisk["int"]["savedata_ver"], 1);
    EXPECT_EQ(WrittenFiles(trace), (std::vector<std::string>{"prefs.json", "zmsvg01_P.zmg", "zmsvg01_S.zmg",
                                                             "zmsvg01_A.zmg", "prefs.json"}));
  }
}

// A full save that fails while a later one is already on its way: the later one's
// settings counted the failed save, and the counter on disk is put right after it.
TEST(SaveFileWriter, AFailedFullSaveLeavesTheCounterOnDiskAtTheSavesThatLanded) {
  StoreFolder folder;
  savetest::WindowedWriter windowed;  // the writer at work while the game goes on
  const fs::path& dir = folder.dir;
  const std::vector<nlohmann::json>& trace = folder.trace.lines;
  // The failed write is one into a pipe whose reader has gone.
  const auto previousHandler = std::signal(SIGPIPE, SIG_IGN);
  {
    SaveScene save;
    cSaveDataManager* manager = save.manager;
    cSaveDataComponent_Player* player = save.player;
    // More than a pipe holds, so the writer is still writing when the reader leaves.
    player->GetSaveData().m_bUnlockedTeams.assign(size_t{1} << 21, true);
    const std::string pipe = (dir / "zmsvg01_P.zmg.tmp").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    manager->SaveGame();
    const int fd = ::open(pipe.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    manager->SaveGame();  // waits behind the first, which is being written
    ::close(fd);
    manager->Flush();

    EXPECT_EQ(manager->GetSaveDataVersion(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("savedata_ver"), 1);
    const auto text = ReadFile(dir / engine::PlayerPrefs::kFileName);
    EXPECT_EQ(std::string(text.begin(), text.end()), engine::PlayerPrefs::Serialize());
    EXPECT_EQ(nlohmann::json::parse(text)["int"]["savedata_ver"], 1);
    EXPECT_EQ(WrittenFiles(trace), (std::vector<std::string>{"zmsvg01_P.zmg", "zmsvg01_S.zmg", "zmsvg01_A.zmg",
                                                             "prefs.json", "prefs.json"}));
  }
  std::signal(SIGPIPE, previousHandler);
}

}  // namespace
