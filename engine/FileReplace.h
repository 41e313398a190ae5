#pragma once
// Replaces a file whole: the bytes go to "<path>.tmp" beside it, are flushed to the disk,
// and the temporary file is renamed over `path`; then the folder is flushed, so the
// rename survives a power cut too. A write cut short at any point leaves the old file
// (or none) in place, never a part of the new one. Safe on any thread, but two writers of
// the same path must take turns: they share the temporary file.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct FileReplaceError : std::runtime_error {
  FileReplaceError(const std::string& what, std::filesystem::path failedPath, std::string reason);
  // The file the failing step worked on (the temporary file or the target) and the
  // system's reason ("Is a directory").
  const std::filesystem::path& FailedPath() const { return m_FailedPath; }
  const std::string& Reason() const { return m_Reason; }

private:
  std::filesystem::path m_FailedPath;
  std::string m_Reason;
};

// Throws FileReplaceError ("cannot create <temp>: <reason>" and the like); the old file is
// then untouched and the temporary file gone.
void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);
inline void WriteFileReplacing(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  WriteFileReplacing(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace engine
