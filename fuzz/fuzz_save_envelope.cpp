// Bytes as an encrypted save file: the envelope (IV, AES-256-CBC, padding) and then the
// record reader behind it. Seeds are envelopes under the key below, so the fuzzer gets
// past the padding into the stream.
#include "core/save/NrbfReader.h"
#include "core/save/StreamEncryption.h"
#include "core/save/cSaveDataComponent.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace {
// A fixed fuzzing key, not the app's: the app key comes from the app settings.
const std::vector<uint8_t> kFuzzKey(32, 0x42);
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> plain;
  try {
    plain = StreamEncryption::Decrypt(kFuzzKey, std::span<const uint8_t>(data, size));
  } catch (const std::runtime_error&) {
    return 0;  // short, unpadded or wrongly padded: the load fails here
  }
  try {
    cSaveDataComponent::cSaveData::Deserialize(plain);
  } catch (const NrbfFormatError&) {
  }
  return 0;
}
