#pragma once
// The string cipher: AES-256-CBC/PKCS7 under the app's fixed key and IV, texts in and
// Base64 out. Every call is a message of its own from the fixed IV, so equal texts give
// equal ciphertexts (the social registry relies on that to compare stored ids).
#include "core/save/CryptoStream.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SimplerAES {
public:
  struct Transform {
    CryptoStream::eMode mode;
  };

  SimplerAES();

  // Throw when the key settings are missing or the input is not ours.
  std::string Encrypt(std::string_view unencrypted) const;
  std::string Decrypt(std::string_view encrypted) const;
  std::vector<uint8_t> Encrypt(std::span<const uint8_t> buffer) const;
  std::vector<uint8_t> Decrypt(std::span<const uint8_t> buffer) const;
  std::vector<uint8_t> TransformBytes(std::span<const uint8_t> buffer, const Transform& transform) const;

  // Key and IV, read once from the app settings in content/.
  static const std::vector<uint8_t>& key();
  static const std::vector<uint8_t>& vector();
  static constexpr const char* kSettingsPath = "app/app_settings.json";

private:
  Transform encryptor{CryptoStream::eMode::Encrypt};
  Transform decryptor{CryptoStream::eMode::Decrypt};
};
