/*
 * Puts content into an envelope that carries its own IV in front, and opens such envelopes again.
 * Encrypting draws a fresh IV, writes it unencrypted and returns a CryptoStream that adds the
 * ciphertext behind it; decrypting takes the IV off first, which leaves the input at the
 * ciphertext. The in-memory versions run through the same two streams. The caller's stream must
 * stay alive as long as the returned CryptoStream is in use.
 */
#include "core/save/StreamEncryption.h"

#include <openssl/rand.h>

#include <array>
#include <sstream>
#include <stdexcept>

namespace {
std::array<uint8_t, StreamEncryption::ivSize> NonZeroRandomIV() {
  std::array<uint8_t, StreamEncryption::ivSize> iv{};
  if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) throw std::runtime_error("No random bytes for the IV");
  for (uint8_t& b : iv) {
    // Redraw zero bytes so every IV byte is 1 to 255, evenly.
    while (b == 0)
      if (RAND_bytes(&b, 1) != 1) throw std::runtime_error("No random bytes for the IV");
  }
  return iv;
}
}  // namespace

std::unique_ptr<CryptoStream> StreamEncryption::CreateEncryptionStream(std::span<const uint8_t> key,
                                                                       std::ostream& outputStream) {
  const auto iv = NonZeroRandomIV();
  auto stream = std::make_unique<CryptoStream>(outputStream, key, iv);
  // The IV goes out before the caller gets the stream, so it stands ahead of any ciphertext.
  outputStream.write(reinterpret_cast<const char*>(iv.data()), iv.size());
  if (!outputStream) throw std::runtime_error("IV could not be written");
  return stream;
}

std::unique_ptr<CryptoStream> StreamEncryption::CreateDecryptionStream(std::span<const uint8_t> key,
                                                                       std::istream& inputStream) {
  std::array<uint8_t, ivSize> iv{};
  inputStream.read(reinterpret_cast<char*>(iv.data()), iv.size());
  // A 10-byte input gives a count of 10 and is refused here, before any decryption.
  if (inputStream.gcount() != ivSize) throw std::runtime_error("Failed to read IV from stream.");
  return std::make_unique<CryptoStream>(inputStream, key, iv);
}

std::vector<uint8_t> StreamEncryption::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> content) {
  std::ostringstream out(std::ios::binary);
  auto stream = CreateEncryptionStream(key, out);
  stream->Write(content);
  // Close writes the last padded block, so it has to come before the bytes are taken from `out`.
  stream->Close();
  const std::string bytes = std::move(out).str();
  return {bytes.begin(), bytes.end()};
}

std::vector<uint8_t> StreamEncryption::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> envelope) {
  std::istringstream in(std::string(envelope.begin(), envelope.end()), std::ios::binary);
  return CreateDecryptionStream(key, in)->ReadToEnd();
}
