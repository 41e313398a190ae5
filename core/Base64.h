#pragma once
// Standard Base64 with padding (the app key, the string cipher, serialised objects).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
public:
  static std::string Encode(std::span<const uint8_t> bytes);
  // Empty when the text is not valid padded Base64.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};
