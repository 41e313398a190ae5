/*
 * Runs bytes through an OpenSSL cipher context in either direction. The constructor taken decides
 * the direction and which stream pointer is set, and Write, Close and ReadToEnd check that pointer
 * to refuse the wrong use. A writer takes any number of Write calls and then needs Close, which
 * emits the final block; a reader gives its content once. Apply does the same work on one buffer
 * without a stream or an object.
 */
#include "core/save/CryptoStream.h"

#include <openssl/evp.h>

#include <istream>
#include <iterator>
#include <ostream>
#include <stdexcept>

// Owns the OpenSSL context, so it is also freed when a constructor or Apply throws.
struct CryptoStream::CipherContext {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

CryptoStream::CryptoStream(std::ostream& output, std::span<const uint8_t> key, std::span<const uint8_t> iv)
    : m_Output(&output) {
  Init(eMode::Encrypt, key, iv);
}

CryptoStream::CryptoStream(std::istream& input, std::span<const uint8_t> key, std::span<const uint8_t> iv)
    : m_Input(&input) {
  Init(eMode::Decrypt, key, iv);
}

// Defined here because the unique_ptr needs the complete CipherContext to delete it. It does not
// call Close, so a writer destroyed unclosed leaves out its last block.
CryptoStream::~CryptoStream() = default;

void CryptoStream::Init(eMode mode, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
  if (key.size() != kKeyBytes) throw std::invalid_argument("AES-256 needs a 32-byte key");
  if (iv.size() != kBlockBytes) throw std::invalid_argument("AES needs a 16-byte initialisation vector");
  m_Cipher = std::make_unique<CipherContext>();
  if (!m_Cipher->ctx ||
      EVP_CipherInit_ex(m_Cipher->ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), mode == eMode::Encrypt) != 1)
    throw std::runtime_error("AES could not be set up");
}

void CryptoStream::Write(std::span<const uint8_t> bytes) {
  if (!m_Output || m_bClosed) throw std::logic_error("Stream is not open for writing");
  // The cipher emits whole blocks and holds the rest, so one call may return up to a block more
  // than it was given, or nothing. Writing 20 bytes first puts out 16 and keeps 4 for the next
  // Write or Close.
  std::vector<uint8_t> out(bytes.size() + kBlockBytes);
  int n = 0;
  if (EVP_CipherUpdate(m_Cipher->ctx, out.data(), &n, bytes.data(), static_cast<int>(bytes.size())) != 1)
    throw std::runtime_error("Encryption failed");
  m_Output->write(reinterpret_cast<const char*>(out.data()), n);
  if (!*m_Output) throw std::runtime_error("Encrypted output could not be written");
}

void CryptoStream::Close() {
  if (!m_Output || m_bClosed) return;
  // Set before the final step, so a Close that throws is not run again by a second call.
  m_bClosed = true;
  // Padding adds 1 to 16 bytes, so one block is enough, and even empty content produces 16 bytes.
  uint8_t last[kBlockBytes];
  int n = 0;
  if (EVP_CipherFinal_ex(m_Cipher->ctx, last, &n) != 1) throw std::runtime_error("Encryption failed");
  m_Output->write(reinterpret_cast<const char*>(last), n);
  m_Output->flush();
  if (!*m_Output) throw std::runtime_error("Encrypted output could not be written");
}

std::vector<uint8_t> CryptoStream::ReadToEnd() {
  if (!m_Input || m_bClosed) throw std::logic_error("Stream is not open for reading");
  // The input is consumed and the context finished by one read, so a second call throws.
  m_bClosed = true;
  const std::vector<uint8_t> cipher((std::istreambuf_iterator<char>(*m_Input)), std::istreambuf_iterator<char>());
  std::vector<uint8_t> plain(cipher.size() + kBlockBytes);
  int n = 0, last = 0;
  // The update holds back the last block until the final call has checked its padding. For 32
  // cipher bytes holding 20 plain ones, n is 16 and last is 4.
  if (EVP_CipherUpdate(m_Cipher->ctx, plain.data(), &n, cipher.data(), static_cast<int>(cipher.size())) != 1 ||
      EVP_CipherFinal_ex(m_Cipher->ctx, plain.data() + n, &last) != 1)
    throw std::runtime_error("Padding is invalid and cannot be removed.");
  plain.resize(static_cast<size_t>(n + last));
  return plain;
}

std::vector<uint8_t> CryptoStream::Apply(eMode mode, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                         std::span<const uint8_t> bytes) {
  CipherContext cipher;
  if (key.size() != kKeyBytes || iv.size() != kBlockBytes) throw std::invalid_argument("AES-256 key or IV has the wrong size");
  if (!cipher.ctx ||
      EVP_CipherInit_ex(cipher.ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), mode == eMode::Encrypt) != 1)
    throw std::runtime_error("AES could not be set up");
  // One spare block leaves room for the padding when encrypting; the resize below trims to what
  // was really produced.
  std::vector<uint8_t> out(bytes.size() + kBlockBytes);
  int n = 0, last = 0;
  if (EVP_CipherUpdate(cipher.ctx, out.data(), &n, bytes.data(), static_cast<int>(bytes.size())) != 1 ||
      EVP_CipherFinal_ex(cipher.ctx, out.data() + n, &last) != 1)
    throw std::runtime_error("Padding is invalid and cannot be removed.");
  out.resize(static_cast<size_t>(n + last));
  return out;
}
