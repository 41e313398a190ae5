#pragma once
// Member names of the game's enums, as logs and scripts write them: a table indexed
// by the value, looked up both ways.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace EnumNames {

inline std::string NameOf(std::span<const char* const> names, int value) {
  if (value >= 0 && value < static_cast<int>(names.size())) return names[static_cast<size_t>(value)];
  return std::to_string(value);  // values outside the table print as numbers
}

inline std::optional<int> ValueOf(std::span<const char* const> names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (name == names[i]) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace EnumNames
