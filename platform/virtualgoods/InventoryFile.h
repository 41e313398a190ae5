#pragma once
// The balances file. A background thread writes it, so the game's thread only hands a
// text over. Each write replaces the file whole (engine/FileReplace.h): a write cut short
// at any point leaves the old file whole.
// Texts handed over while a write is under way are not queued: the newest one waits.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::virtualgoods {

class InventoryFile {
public:
  explicit InventoryFile(std::filesystem::path path);
  // Writes what still waits, then stops the thread.
  ~InventoryFile();
  InventoryFile(const InventoryFile&) = delete;
  InventoryFile& operator=(const InventoryFile&) = delete;

  const std::filesystem::path& Path() const { return m_Path; }
  void Submit(std::string text);
  // Returns once the newest text handed over is on disk or has failed.
  void Flush();
  // Why writes failed since the last call, oldest first (the thread must not log).
  std::vector<std::string> TakeErrors();

private:
  void Run();

  std::filesystem::path m_Path;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::condition_variable m_Settled;
  std::optional<std::string> m_Waiting;
  bool m_bWriting = false;
  bool m_bStop = false;
  std::vector<std::string> m_Errors;
  std::thread m_Thread;  // started with the first text
};

}  // namespace platform::virtualgoods
