/*
 * Turns text into Base64 ciphertext and back with one key and IV, which are read from the app
 * settings on first use and shared by all instances. The text overloads deal with Base64 and hand
 * raw bytes to the span overloads. Those two differ only in the Transform they pass to
 * TransformBytes, where CryptoStream does the cipher work.
 */
#include "core/save/SimplerAES.h"

#include "core/Base64.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <stdexcept>

namespace {
struct CipherSettings {
  std::vector<uint8_t> key, vector;
};

// A null document, a missing or non-string entry, bad Base64 and a wrong length all end the same
// way: an error in the log and an empty vector, which TransformBytes later takes as "no key".
std::vector<uint8_t> ReadSetting(const nlohmann::json* settings, const char* name, size_t size) {
  if (settings && settings->contains(name) && (*settings)[name].is_string()) {
    if (auto bytes = Base64::Decode((*settings)[name].get<std::string>()); bytes && bytes->size() == size) return *bytes;
  }
  engine::Log::Error("[SimplerAES] {0} must hold {1} bytes as Base64 in {2}", name, size, SimplerAES::kSettingsPath);
  return {};
}

const CipherSettings& Settings() {
  // A function-local static is initialised once, so a failed read also stays for the rest of the
  // run.
  static const CipherSettings settings = [] {
    const auto json = engine::Resources::LoadJson(SimplerAES::kSettingsPath);
    return CipherSettings{ReadSetting(json.get(), "simplerAESKey", CryptoStream::kKeyBytes),
                          ReadSetting(json.get(), "simplerAESVector", CryptoStream::kBlockBytes)};
  }();
  return settings;
}
}  // namespace

const std::vector<uint8_t>& SimplerAES::key() { return Settings().key; }
const std::vector<uint8_t>& SimplerAES::vector() { return Settings().vector; }

SimplerAES::SimplerAES() = default;

std::vector<uint8_t> SimplerAES::TransformBytes(std::span<const uint8_t> buffer, const Transform& transform) const {
  // Missing settings surface here, at the first cipher call, and not while they are being read.
  if (key().empty() || vector().empty()) throw std::runtime_error("SimplerAES has no key");
  return CryptoStream::Apply(transform.mode, key(), vector(), buffer);
}

std::vector<uint8_t> SimplerAES::Encrypt(std::span<const uint8_t> buffer) const { return TransformBytes(buffer, encryptor); }
std::vector<uint8_t> SimplerAES::Decrypt(std::span<const uint8_t> buffer) const { return TransformBytes(buffer, decryptor); }

std::string SimplerAES::Encrypt(std::string_view unencrypted) const {
  const auto* bytes = reinterpret_cast<const uint8_t*>(unencrypted.data());
  return Base64::Encode(Encrypt(std::span<const uint8_t>(bytes, unencrypted.size())));
}

std::string SimplerAES::Decrypt(std::string_view encrypted) const {
  const auto bytes = Base64::Decode(encrypted);
  if (!bytes) throw std::invalid_argument("The input is not a valid Base-64 string");
  const auto plain = Decrypt(std::span<const uint8_t>(*bytes));
  return {plain.begin(), plain.end()};
}
