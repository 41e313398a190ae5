#pragma once
// AES-256-CBC with PKCS7 padding over a standard stream: the writing form encrypts what
// it is given into the output, the reading form decrypts its input.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <vector>

class CryptoStream {
public:
  enum class eMode { Encrypt, Decrypt };
  static constexpr size_t kKeyBytes = 32;
  static constexpr size_t kBlockBytes = 16;

  // Encrypting write stream over `output`.
  CryptoStream(std::ostream& output, std::span<const uint8_t> key, std::span<const uint8_t> iv);
  // Decrypting read stream over `input`.
  CryptoStream(std::istream& input, std::span<const uint8_t> key, std::span<const uint8_t> iv);
  ~CryptoStream();
  CryptoStream(const CryptoStream&) = delete;
  CryptoStream& operator=(const CryptoStream&) = delete;

  void Write(std::span<const uint8_t> bytes);
  // Writes the last, padded block. Throws when the output fails.
  void Close();
  // The whole plain content; throws on bad padding or a broken last block.
  std::vector<uint8_t> ReadToEnd();

  // One whole message through the cipher (the string cipher uses this).
  static std::vector<uint8_t> Apply(eMode mode, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                    std::span<const uint8_t> bytes);

private:
  struct CipherContext;
  void Init(eMode mode, std::span<const uint8_t> key, std::span<const uint8_t> iv);
  std::unique_ptr<CipherContext> m_Cipher;
  std::ostream* m_Output = nullptr;
  std::istream* m_Input = nullptr;
  bool m_bClosed = false;
};
