// Bytes as an encrypted save file: the envelope and then the record reader behind it.
#include "FuzzEnvelope.h"
#include "core/save/NrbfReader.h"
#include "core/save/cSaveDataComponent.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto plain = fuzz::OpenEnvelope(data, size);
  if (!plain) return 0;
  try {
    cSaveDataComponent::cSaveData::Deserialize(*plain);
  } catch (const NrbfFormatError&) {
  }
  return 0;
}
