/*
 * Converts between bytes and padded Base64 with OpenSSL's block functions. Decoding checks the
 * alphabet and the padding first, then trims the zero bytes that padding leaves.
 */
#include "core/Base64.h"

#include <openssl/evp.h>

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  // Four bytes need 4 * ((4 + 2) / 3) = 8 characters; the closing NUL that EVP_EncodeBlock adds
  // falls on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> out(3 * (text.size() / 4));
  // EVP_DecodeBlock skips leading blanks and trailing padding rules; check them ourselves.
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    const bool pad = c == '=' && i + 2 >= text.size() && (i + 1 == text.size() || text[i + 1] == '=');
    if (!alnum && c != '+' && c != '/' && !pad) return std::nullopt;
  }
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  size_t size = static_cast<size_t>(n);
  // EVP_DecodeBlock counts the padding as zero bytes.
  if (!text.empty() && text.back() == '=') --size;
  // "QQ==" decodes to 3 bytes, and the two trims leave 1.
  if (text.size() >= 2 && text[text.size() - 2] == '=') --size;
  out.resize(size);
  return out;
}
