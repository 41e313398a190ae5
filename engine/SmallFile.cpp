#include "engine/SmallFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

SmallFileRead ReadSmallFile(const std::filesystem::path& path, uintmax_t maxBytes) {
  SmallFileRead result;
  // Non-blocking, so that opening a FIFO with no writer returns at once; the check is
  // made on what was opened, not on the name, which may change in between.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) {
      result.outcome = SmallFileRead::eOutcome::Refused;
      result.reason = std::strerror(errno);
    }
    return result;
  }
  result.outcome = SmallFileRead::eOutcome::Refused;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.reason = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    result.reason = "not a regular file";
  } else if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
    result.reason = "larger than " + std::to_string(maxBytes) + " bytes";
  } else {
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    size_t got = 0;
    // A file that grows while it is read is read up to the size it had.
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    if (got == bytes.size()) {
      result.outcome = SmallFileRead::eOutcome::Read;
      result.bytes = std::move(bytes);
    } else {
      result.reason = "the file ended early";
    }
  }
  ::close(fd);
  return result;
}

std::filesystem::path KeepAside(const std::filesystem::path& path) {
  constexpr int kLastCopy = 9;
  std::error_code error;
  std::filesystem::path aside;
  for (int copy = 1; copy <= kLastCopy; ++copy) {
    aside = path.string() + ".bad" + (copy == 1 ? std::string() : "." + std::to_string(copy));
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, error))) break;
  }
  std::filesystem::rename(path, aside, error);
  return error ? std::filesystem::path() : aside;
}

}  // namespace engine
