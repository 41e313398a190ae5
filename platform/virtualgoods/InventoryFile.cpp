#include "platform/virtualgoods/InventoryFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace platform::virtualgoods {
namespace {

std::runtime_error SystemError(const std::string& what, const std::filesystem::path& path) {
  return std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw SystemError("cannot write", path);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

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
    lock.unlock();
    std::optional<std::string> error;
    try {
      WriteReplacing(m_Path, text);
    } catch (const std::exception& ex) {
      error = ex.what();
    }
    lock.lock();
    if (error) m_Errors.push_back(std::move(*error));
    m_bWriting = false;
    m_Settled.notify_all();
  }
}

void InventoryFile::WriteReplacing(const std::filesystem::path& path, std::string_view bytes) {
  const auto temp = std::filesystem::path(path.string() + ".tmp");
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw SystemError("cannot create", temp);
  bool bOpen = true;
  try {
    WriteAll(fd, bytes, temp);
    if (::fsync(fd) != 0) throw SystemError("cannot flush", temp);
    bOpen = false;
    if (::close(fd) != 0) throw SystemError("cannot close", temp);
  } catch (...) {
    if (bOpen) ::close(fd);
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    throw;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const auto error = SystemError("cannot replace", path);
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    throw error;
  }
  // The rename itself lives in the folder: flush it too, or a power cut may undo it.
  const auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace platform::virtualgoods
