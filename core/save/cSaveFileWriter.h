#pragma once
// The save store's disk writer: one background thread puts the save files on disk, each
// written to a temporary file beside it and renamed over the old one, so a failed or
// interrupted write keeps the previous file. The game's thread only hands bytes over and
// never waits for the disk unless it asks to (Drain, WaitFor).
//
// A holding writer (headless runs) keeps what is handed over until Drain or WaitFor asks
// for it: hand-overs made between two waits always merge into one batch, whatever the
// thread's timing, so the same input writes the same files in the same frames.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class cSaveFileWriter {
public:
  struct sFile {
    sFile(std::string name, std::filesystem::path where, std::vector<uint8_t> data)
        : fileName(std::move(name)), path(std::move(where)), bytes(std::move(data)) {}
    std::string fileName;  // as the log and the trace name it
    std::filesystem::path path;
    std::vector<uint8_t> bytes;
    // Writes the bytes in place of engine::WriteFileReplacing; false when it left the file as it was
    // on purpose (then the file is not reported written). Runs on the writer's thread.
    std::function<bool(const std::filesystem::path&, std::span<const uint8_t>)> write;
    // Stays after the batch's other files when a later hand-over adds files to it.
    bool bLast = false;
  };
  // One hand-over: files written in this order. A failed file stops the batch; the files
  // after it keep what they hold on disk.
  struct sBatch {
    std::vector<sFile> files;
    int nFullSaves = 0;  // full saves of the store that these files complete
  };
  // What became of one batch, for the game's thread to report.
  struct sResult {
    std::vector<std::string> written;  // in the order they were replaced
    std::optional<std::string> failedFile;
    std::string error;
    int nFullSaves = 0;
  };

  enum class eRelease { AtOnce, OnWait };
  explicit cSaveFileWriter(eRelease release = eRelease::AtOnce) : m_Release(release) {}
  void SetRelease(eRelease release);
  // Writes everything still handed over, then stops the thread.
  ~cSaveFileWriter();
  cSaveFileWriter(const cSaveFileWriter&) = delete;
  cSaveFileWriter& operator=(const cSaveFileWriter&) = delete;

  // Queues the batch. A file that still waits from an earlier batch takes the new bytes
  // in its place (the newest bytes win, and no older bytes are written after them); a
  // file being written at the moment is written again afterwards.
  void Submit(sBatch batch);
  // Returns when everything handed over has been written or has failed.
  void Drain();
  // Returns when no write of `path` waits or is under way.
  void WaitFor(const std::filesystem::path& path);
  // The outcomes of the batches finished since the last call, oldest first.
  std::vector<sResult> TakeResults();

private:
  void Run();
  bool IsBusyWith(const std::filesystem::path& path) const;
  bool MayTakeBatch() const;
  // Lets a holding writer write while `done` is false; the lock is held throughout.
  template <class Done>
  void WaitReleasing(std::unique_lock<std::mutex>& lock, Done done);

  std::mutex m_Mutex;
  std::condition_variable m_Wake;     // work waits, or the writer is to stop
  std::condition_variable m_Settled;  // a batch has finished
  std::optional<sBatch> m_Waiting;    // at most one: later hand-overs merge into it
  std::vector<std::filesystem::path> m_WritingPaths;  // the batch the thread is writing
  bool m_bWriting = false;
  bool m_bStop = false;
  eRelease m_Release;
  int m_nWaiters = 0;  // Drain and WaitFor calls under way: a holding writer writes for them
  std::vector<sResult> m_Results;
  std::thread m_Thread;  // started with the first batch
};
