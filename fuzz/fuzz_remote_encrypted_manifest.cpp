// Bytes as an encrypted asset manifest (the shipped base manifest, or the saved one):
// the envelope, then both manifest readers on what it holds. Seeds are envelopes under
// the key below, so the fuzzer gets past the padding.
#include "core/save/StreamEncryption.h"
#include "services/remote/cRemoteAssetData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// A fixed fuzzing key, not the app's.
const std::vector<uint8_t> kFuzzKey(32, 0x42);
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> plain;
  try {
    plain = StreamEncryption::Decrypt(kFuzzKey, std::span<const uint8_t>(data, size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  const std::string text(plain.begin(), plain.end());
  (void)cRemoteAssetData::ParseBaseManifest(text);
  if (const auto saved = cRemoteAssetData::ParseSavedManifest(text))
    for (const auto& [name, entry] : *saved)
      if (!cRemoteAssetData::IsSafeAssetName(name) || entry.size() != 2) std::abort();
  return 0;
}
