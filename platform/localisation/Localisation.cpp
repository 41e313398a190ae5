/*
 * Looks terms up in one process-wide table, which LoadLanguage fills from JSON and SetTranslation
 * fills by hand.
 */
#include "platform/localisation/Localisation.h"

#include "engine/Resources.h"

#include <map>

namespace platform {
namespace {
std::map<std::string, std::string>& Table() {
  static std::map<std::string, std::string> table;
  return table;
}
}  // namespace

bool Localisation::TryGetTranslation(const std::string& term, std::string& translation) {
  auto it = Table().find(term);
  if (it == Table().end()) return false;
  translation = it->second;
  return true;
}

std::string Localisation::GetTranslation(const std::string& term) {
  std::string translation;
  // The result can be ignored, because a miss leaves `translation` empty.
  TryGetTranslation(term, translation);
  return translation;
}

void Localisation::SetTranslation(const std::string& term, const std::string& translation) { Table()[term] = translation; }
void Localisation::ClearTranslations() { Table().clear(); }

bool Localisation::LoadLanguage(const std::string& contentFile) {
  const auto json = engine::Resources::LoadJson(contentFile);
  if (!json || !json->is_object()) return false;
  // Adds to the table without clearing it: a term already there is overwritten, others stay, and
  // values that are not text are skipped.
  for (const auto& [term, text] : json->items())
    if (text.is_string()) Table()[term] = text.get<std::string>();
  return true;
}

}  // namespace platform
