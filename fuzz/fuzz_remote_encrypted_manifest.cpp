// Bytes as an encrypted asset manifest (the shipped base manifest, or the saved one):
// the envelope, then both manifest readers on what it holds.
#include "FuzzEnvelope.h"
#include "services/remote/cRemoteAssetData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto plain = fuzz::OpenEnvelope(data, size);
  if (!plain) return 0;
  const std::string text(plain->begin(), plain->end());
  (void)cRemoteAssetData::ParseBaseManifest(text);
  if (const auto saved = cRemoteAssetData::ParseSavedManifest(text))
    for (const auto& [name, entry] : *saved)
      if (!cRemoteAssetData::IsSafeAssetName(name) || entry.size() != 2) std::abort();
  return 0;
}
