/*
 * Computes a CRC-32 with zlib, carrying the running value from one piece of the input to the next,
 * and can split the result into four bytes.
 */
#include "core/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

uint32_t Crc32::ComputeChecksum(std::span<const uint8_t> bytes) const {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most a uInt per call.
  constexpr size_t kChunk = std::numeric_limits<uInt>::max();
  // Empty input skips the loop and gives 0.
  for (size_t pos = 0; pos < bytes.size(); pos += kChunk) {
    const size_t n = std::min(kChunk, bytes.size() - pos);
    crc = crc32(crc, bytes.data() + pos, static_cast<uInt>(n));
  }
  return static_cast<uint32_t>(crc);
}

std::array<uint8_t, 4> Crc32::ComputeChecksumBytes(std::span<const uint8_t> bytes) const {
  const uint32_t crc = ComputeChecksum(bytes);
  // 0x12345678 becomes 78 56 34 12.
  return {static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc >> 16),
          static_cast<uint8_t>(crc >> 24)};
}
