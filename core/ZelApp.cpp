#include "core/ZelApp.h"

#include "core/Base64.h"
#include "core/Crc32.h"
#include "core/cRandomNumberGenerator.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <array>
#include <vector>

std::string ZelApp::GetBundleIdentifier() {
  const auto settings = engine::Resources::LoadJson(kAppSettingsPath);
  if (settings && settings->contains("bundleIdentifier") && (*settings)["bundleIdentifier"].is_string())
    return (*settings)["bundleIdentifier"].get<std::string>();
  engine::Log::Error("[ZelApp] (GetBundleIdentifier) bundleIdentifier is missing in {0}", kAppSettingsPath);
  return {};
}

std::string ZelApp::MakeUniqueGameID(std::string_view bundleIdentifier) {
  // ASCII bytes of the text: each UTF-16 unit outside ASCII becomes '?' (two for a
  // character beyond the basic plane, as a surrogate pair).
  std::vector<uint8_t> ascii;
  for (size_t i = 0; i < bundleIdentifier.size(); ++i) {
    const auto c = static_cast<uint8_t>(bundleIdentifier[i]);
    if (c < 0x80) {
      ascii.push_back(c);
    } else if ((c & 0xC0) != 0x80) {
      ascii.push_back('?');
      if (c >= 0xF0) ascii.push_back('?');
    }
  }
  const uint32_t seed = Crc32().ComputeChecksum(ascii);
  cRandomNumberGenerator generator(static_cast<int>(seed));
  std::array<uint8_t, 32> key{};
  for (uint8_t& b : key) b = static_cast<uint8_t>(generator.Random() >> 5);
  return Base64::Encode(key);
}

std::string ZelApp::GetUniqueGameID() {
  if (m_UniqueGameID.empty()) m_UniqueGameID = MakeUniqueGameID(GetBundleIdentifier());
  return m_UniqueGameID;
}
