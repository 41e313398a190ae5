// Save-file bytes straight into the MS-NRBF reader and the record binding. Any input must
// end in a record or a format error: never a crash, a leak, another exception or an
// allocation beyond the reader's bounds.
#include "core/save/NrbfReader.h"
#include "core/save/cSaveDataComponent.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    cSaveDataComponent::cSaveData::Deserialize(std::span<const uint8_t>(data, size));
  } catch (const NrbfFormatError&) {
  }
  return 0;
}
