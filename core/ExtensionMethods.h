#pragma once
// Text builder helpers.
#include <string>

namespace ExtensionMethods {
// Empties a text builder; null is left alone.
inline void Clear(std::string* builder) {
  if (builder) builder->clear();
}
}  // namespace ExtensionMethods
