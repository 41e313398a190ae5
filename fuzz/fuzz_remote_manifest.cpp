// Bytes as the content network's manifest (crc.json), read as the poll reads it, and as
// a "config" set's root list checked as the poll would take it.
#include "services/cRemoteDataManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  if (const auto manifest = cRemoteDataManager::ReadManifest(body)) {
    for (const auto& [name, checksum] : manifest->crcs)
      if (checksum && checksum->empty()) std::abort();  // a listed number is never an empty text
  }
  // Every text of the body as a root: a valid one never carries a scheme or climbs.
  const std::string root(body.substr(0, 300));
  if (cRemoteDataManager::IsValidDownloadRoot(root) &&
      (root.find("://") != std::string::npos || root.find("..") != std::string::npos || root.find('@') != std::string::npos))
    std::abort();
  return 0;
}
