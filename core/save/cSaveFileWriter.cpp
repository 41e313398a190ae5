/*
 * Collects hand-overs in a single waiting slot and writes them from one thread, with one mutex
 * guarding the shared state. Submit fills the slot and wakes Run, which empties it, releases the
 * lock for the disk work and then queues a result for TakeResults. Waiting callers sleep on a
 * second condition, signalled after each batch.
 */
#include "core/save/cSaveFileWriter.h"

#include "engine/FileReplace.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

cSaveFileWriter::~cSaveFileWriter() {
  {
    std::lock_guard lock(m_Mutex);
    // Set under the lock so that the thread cannot miss it between testing its condition and
    // falling asleep.
    m_bStop = true;
  }
  m_Wake.notify_one();
  if (m_Thread.joinable()) m_Thread.join();
}

void cSaveFileWriter::Submit(sBatch batch) {
  {
    std::lock_guard lock(m_Mutex);
    if (!m_Waiting) {
      m_Waiting = std::move(batch);
    } else {
      for (sFile& file : batch.files) {
        auto same = std::find_if(m_Waiting->files.begin(), m_Waiting->files.end(),
                                 [&](const sFile& f) { return f.path == file.path; });
        if (same != m_Waiting->files.end()) *same = std::move(file);
        else m_Waiting->files.push_back(std::move(file));
      }
      m_Waiting->nFullSaves += batch.nFullSaves;
      // Merging {A, settings} with {B, settings} first gives A, new settings, B; this moves the
      // settings back to the end, and the stable form keeps A before B.
      std::stable_partition(m_Waiting->files.begin(), m_Waiting->files.end(), [](const sFile& f) { return !f.bLast; });
    }
    // The new thread blocks on the mutex until this scope ends, so it finds the batch already in
    // place.
    if (!m_Thread.joinable()) m_Thread = std::thread(&cSaveFileWriter::Run, this);
  }
  m_Wake.notify_one();
}

void cSaveFileWriter::SetRelease(eRelease release) {
  {
    std::lock_guard lock(m_Mutex);
    m_Release = release;
  }
  m_Wake.notify_one();
}

template <class Done>
void cSaveFileWriter::WaitReleasing(std::unique_lock<std::mutex>& lock, Done done) {
  if (done()) return;
  // Counted before the wake-up, since MayTakeBatch lets a holding writer proceed only once it sees
  // a waiter.
  ++m_nWaiters;
  m_Wake.notify_one();
  m_Settled.wait(lock, done);
  --m_nWaiters;
}

void cSaveFileWriter::Drain() {
  std::unique_lock lock(m_Mutex);
  // Both tests are needed: while a batch is being written, the slot is already empty.
  WaitReleasing(lock, [this] { return !m_Waiting && !m_bWriting; });
}

void cSaveFileWriter::WaitFor(const std::filesystem::path& path) {
  std::unique_lock lock(m_Mutex);
  WaitReleasing(lock, [&] { return !IsBusyWith(path); });
}

bool cSaveFileWriter::MayTakeBatch() const {
  return m_Waiting && (m_bStop || m_Release == eRelease::AtOnce || m_nWaiters > 0);
}

bool cSaveFileWriter::IsBusyWith(const std::filesystem::path& path) const {
  // A path counts as busy until its whole batch has finished, even if that file is already
  // replaced.
  if (m_bWriting && std::find(m_WritingPaths.begin(), m_WritingPaths.end(), path) != m_WritingPaths.end()) return true;
  return m_Waiting && std::any_of(m_Waiting->files.begin(), m_Waiting->files.end(),
                                  [&](const sFile& f) { return f.path == path; });
}

std::vector<cSaveFileWriter::sResult> cSaveFileWriter::TakeResults() {
  std::lock_guard lock(m_Mutex);
  return std::exchange(m_Results, {});
}

void cSaveFileWriter::Run() {
  std::unique_lock lock(m_Mutex);
  for (;;) {
    m_Wake.wait(lock, [this] { return m_bStop || MayTakeBatch(); });
    // Stopping still writes what was handed over: nothing queued is lost.
    if (!m_Waiting) return;
    sBatch batch = std::move(*m_Waiting);
    m_Waiting.reset();
    m_WritingPaths.clear();
    for (const sFile& file : batch.files) m_WritingPaths.push_back(file.path);
    m_bWriting = true;
    lock.unlock();

    sResult result;
    result.nFullSaves = batch.nFullSaves;
    for (const sFile& file : batch.files) {
      try {
        if (file.write) {
          // A false return is neither a success nor a failure: the file goes unlisted and the
          // batch carries on.
          if (file.write(file.path, file.bytes)) result.written.push_back(file.fileName);
        } else {
          // Flushed before the rename and the folder after it: a power cut must not
          // leave an empty save. Here, off the game's frame.
          engine::WriteFileReplacing(file.path, file.bytes);
          result.written.push_back(file.fileName);
        }
      } catch (const std::exception& ex) {
        result.failedFile = file.fileName;
        result.error = ex.what();
        break;
      } catch (...) {
        result.failedFile = file.fileName;
        result.error = "unknown error";
        break;
      }
    }

    lock.lock();
    m_bWriting = false;
    m_WritingPaths.clear();
    // Queued before the notification and under the same lock, so a caller returning from Drain
    // finds this result in TakeResults.
    m_Results.push_back(std::move(result));
    m_Settled.notify_all();
  }
}
