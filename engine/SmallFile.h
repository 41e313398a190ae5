#pragma once
// Reading the small files the game keeps in its data folder (saves, stored settings,
// balances), and keeping aside one that could not be read.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct SmallFileRead {
  enum class eOutcome { Read, Missing, Refused };
  eOutcome outcome = eOutcome::Missing;
  std::string bytes;   // when Read
  std::string reason;  // when Refused: "not a regular file", "larger than N bytes", the system's reason
};

// The whole file, when it is a regular file of at most `maxBytes`. Anything else is
// refused without waiting on it: a FIFO or a device would block the start for good, and
// a folder reads as nothing.
SmallFileRead ReadSmallFile(const std::filesystem::path& path, uintmax_t maxBytes);

// Moves a file that could not be read out of the way, to "<path>.bad", or when an earlier
// one is kept there, to the first free "<path>.bad.2" ... "<path>.bad.9" (the last then
// takes the newest). Returns the name it took; empty when the move failed.
std::filesystem::path KeepAside(const std::filesystem::path& path);

}  // namespace engine
