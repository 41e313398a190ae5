#include "engine/FileReplace.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

// Built at once after the failing call, while errno still tells why.
FileReplaceError Error(const std::string& step, const std::filesystem::path& path) {
  const std::string reason = std::strerror(errno);
  return FileReplaceError(step + " " + path.string() + ": " + reason, path, reason);
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw Error("cannot write", path);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void RemoveQuietly(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace

FileReplaceError::FileReplaceError(const std::string& what, std::filesystem::path failedPath, std::string reason)
    : std::runtime_error(what), m_FailedPath(std::move(failedPath)), m_Reason(std::move(reason)) {}

void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
  const auto temp = std::filesystem::path(path.string() + ".tmp");
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw Error("cannot create", temp);
  bool bOpen = true;
  try {
    WriteAll(fd, bytes, temp);
    // EINVAL: this file (a pipe) or its file system cannot be flushed at all. The bytes
    // are written as far as it allows, and refusing would lose every save there.
    if (::fsync(fd) != 0 && errno != EINVAL) throw Error("cannot flush", temp);
    bOpen = false;
    if (::close(fd) != 0) throw Error("cannot close", temp);
  } catch (...) {
    if (bOpen) ::close(fd);
    RemoveQuietly(temp);
    throw;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const FileReplaceError error = Error("cannot replace", path);
    RemoveQuietly(temp);
    throw error;
  }
  // The rename lives in the folder: flush it too, or a power cut may undo it. A folder
  // that cannot be opened for this (some file systems) still has the new file.
  const auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace engine
