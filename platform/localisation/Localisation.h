#pragma once
// The localisation package: translations looked up by term ("System/SYS_OK_01").
// The game loads its English texts at start-up ("localisation/English.json": an
// object from term to text); a term without a text misses and callers keep their
// default texts. Tests put translations in by hand.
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
  // Every term of the content file (a JSON object of term to text) into the table;
  // false when the file is missing or not such an object.
  static bool LoadLanguage(const std::string& contentFile);
};

}  // namespace platform
