#pragma once
// The encrypted-file targets share their first step: the bytes opened as an envelope
// (IV, AES-256-CBC, padding) under a fixed fuzzing key, not the app's. Their seeds are
// envelopes under this key, so the fuzzer gets past the padding into the reader behind.
#include "core/save/StreamEncryption.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace fuzz {

inline const std::vector<uint8_t>& EnvelopeKey() {
  static const std::vector<uint8_t> key(32, 0x42);
  return key;
}

// The plaintext, or none for bytes the load refuses (short, unpadded, wrongly padded).
inline std::optional<std::vector<uint8_t>> OpenEnvelope(const uint8_t* data, size_t size) {
  try {
    return StreamEncryption::Decrypt(EnvelopeKey(), std::span<const uint8_t>(data, size));
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace fuzz
