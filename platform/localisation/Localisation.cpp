#include "platform/localisation/Localisation.h"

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
  TryGetTranslation(term, translation);
  return translation;
}

void Localisation::SetTranslation(const std::string& term, const std::string& translation) { Table()[term] = translation; }
void Localisation::ClearTranslations() { Table().clear(); }

}  // namespace platform
