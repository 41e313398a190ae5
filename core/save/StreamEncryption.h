#pragma once
// The encrypted envelope of save files and saved remote data: 16 random non-zero IV
// bytes, then AES-256-CBC/PKCS7 ciphertext under the app key. No length or checksum:
// a wrong key shows as bad padding or unreadable content.
#include "core/save/CryptoStream.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <vector>

class StreamEncryption {
public:
  static constexpr int keySize = 256;
  static constexpr int ivSize = 16;

  // Writes the IV to `outputStream` at once; closing the returned stream writes the last block.
  static std::unique_ptr<CryptoStream> CreateEncryptionStream(std::span<const uint8_t> key, std::ostream& outputStream);
  // Reads the IV; throws "Failed to read IV from stream." when fewer than 16 bytes arrive.
  static std::unique_ptr<CryptoStream> CreateDecryptionStream(std::span<const uint8_t> key, std::istream& inputStream);

  // Whole envelopes in memory, through the two streams above.
  static std::vector<uint8_t> Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> content);
  static std::vector<uint8_t> Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> envelope);
};
