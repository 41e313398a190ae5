#pragma once
// The localisation package: translations looked up by term ("System/SYS_OK_01").
// No language data is loaded yet, so every lookup misses and callers keep their
// default texts; tests put translations in by hand.
#include <string>

namespace platform {

class Localisation {
public:
  // The translation of `term` in the current language; false (and `translation`
  // untouched) when the term has none.
  static bool TryGetTranslation(const std::string& term, std::string& translation);
  // The translation of `term`, or empty when it has none.
  static std::string GetTranslation(const std::string& term);
  static void SetTranslation(const std::string& term, const std::string& translation);
  static void ClearTranslations();
};

}  // namespace platform
