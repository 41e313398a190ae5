#pragma once
// The career map's texts: the player's language by term, English when it has none.
#include "platform/localisation/Localisation.h"

#include <string>

namespace careermap {
inline std::string Text(const std::string& term, const char* english) {
  std::string text;
  return platform::Localisation::TryGetTranslation(term, text) && !text.empty() ? text : std::string(english);
}
}  // namespace careermap
