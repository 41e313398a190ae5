/*
 * Turns social service values into their names and keeps a player's highest level. The level
 * leaves for sync as decimal text under one key and comes back as a merge.
 */
#include "social/cSocialPlayerScores.h"

#include <charconv>

const char* SocialTypeName(eSocialType socialType) {
  switch (socialType) {
    case SOCIAL_INVALID: return "SOCIAL_INVALID";
    case SOCIAL_SELF: return "SOCIAL_SELF";
    case SOCIAL_FACEBOOK: return "SOCIAL_FACEBOOK";
    case SOCIAL_NATIVE: return "SOCIAL_NATIVE";
  }
  return "";
}

void cSocialPlayerGameData::UpdateHighestLevel(int value, eUpdateDataRules updateRule) {
  switch (updateRule) {
    case eUpdateDataRules::ALWAYS: m_HighestLevel = value; break;
    case eUpdateDataRules::ONLY_IF_LARGER: if (value > m_HighestLevel) m_HighestLevel = value; break;
    case eUpdateDataRules::ONLY_IF_SMALLER: if (value < m_HighestLevel) m_HighestLevel = value; break;
    default: break;  // an unknown rule never writes
  }
}

std::map<std::string, std::string> cSocialPlayerGameData::GetDataForSync() const {
  return {{m_HighestLevelKey, std::to_string(m_HighestLevel)}};
}

// Merges by maximum, so a sync can raise the level but not lower it: with 12 held, "15" gives 15
// and "9" keeps 12. A missing key, text with no leading number or a value too big for int changes
// nothing.
void cSocialPlayerGameData::UpdateDataFromSync(const std::map<std::string, std::string>& dict) {
  auto it = dict.find(m_HighestLevelKey);
  if (it == dict.end()) return;
  int value = 0;
  const auto& text = it->second;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return;
  if (value > m_HighestLevel) m_HighestLevel = value;
}
