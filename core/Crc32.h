#pragma once
// The standard reflected CRC-32 (ISO-HDLC, as zlib computes it): the app key's seed
// and the remote content manifest's checksums.
#include <array>
#include <cstdint>
#include <span>

class Crc32 {
public:
  Crc32() = default;
  uint32_t ComputeChecksum(std::span<const uint8_t> bytes) const;
  // Least significant byte first.
  std::array<uint8_t, 4> ComputeChecksumBytes(std::span<const uint8_t> bytes) const;
};
