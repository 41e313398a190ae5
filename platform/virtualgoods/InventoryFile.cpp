/*
 * Passes texts from the caller to one background thread through a single slot guarded by m_Mutex.
 * Submit overwrites the slot and wakes Run, which empties it, writes the file and signals
 * m_Settled for Flush. Failures gather in m_Errors until TakeErrors collects them.
 */
#include "platform/virtualgoods/InventoryFile.h"

#include "engine/FileReplace.h"

#include <utility>

namespace platform::virtualgoods {

InventoryFile::InventoryFile(std::filesystem::path path) : m_Path(std::move(path)) {}

InventoryFile::~InventoryFile() {
  {
    std::lock_guard lock(m_Mutex);
    m_bStop = true;
  }
  m_Wake.notify_one();
  if (m_Thread.joinable()) m_Thread.join();
}

void InventoryFile::Submit(std::string text) {
  {
    std::lock_guard lock(m_Mutex);
    m_Waiting = std::move(text);
    if (!m_Thread.joinable()) m_Thread = std::thread(&InventoryFile::Run, this);
  }
  m_Wake.notify_one();
}

void InventoryFile::Flush() {
  std::unique_lock lock(m_Mutex);
  // Run empties m_Waiting before it writes, so m_bWriting must cover the text it has already
  // taken.
  m_Settled.wait(lock, [this] { return !m_Waiting && !m_bWriting; });
}

std::vector<std::string> InventoryFile::TakeErrors() {
  std::lock_guard lock(m_Mutex);
  return std::exchange(m_Errors, {});
}

void InventoryFile::Run() {
  std::unique_lock lock(m_Mutex);
  for (;;) {
    m_Wake.wait(lock, [this] { return m_bStop || m_Waiting; });
    if (!m_Waiting) return;  // stopping, and nothing left to write
    std::string text = std::move(*m_Waiting);
    m_Waiting.reset();
    m_bWriting = true;
    // The lock is released during the disk write, so Submit need not wait for the disk.
    lock.unlock();
    std::optional<std::string> error;
    try {
      engine::WriteFileReplacing(m_Path, text);
    } catch (const std::exception& ex) {
      error = ex.what();
    }
    lock.lock();
    if (error) m_Errors.push_back(std::move(*error));
    m_bWriting = false;
    m_Settled.notify_all();
  }
}

}  // namespace platform::virtualgoods
