#pragma once
// The sponsors' authored data (content/sponsors/sponsors.json): the challenge list, the
// sponsor logos and the reminder texts, read into the manager. Kinds, difficulties and
// reward types are written by their member names.
#include "progression/sponsors/cSponsorsManager.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class cSponsorChallengeList {
public:
  // Fills the manager's list, logos, reminders and debug flag. An entry with an unknown
  // name or a quantity below 1 is left out with a warning; false when the content is not
  // an object.
  static bool Read(const nlohmann::json& content, cSponsorsManager& manager);

  // The remote override "index,kind,quantity,tutorial,day1|...": each entry replaces the
  // kind, quantity and flags of a list entry (an index one past the end appends one). An
  // entry whose index, kind or quantity does not check out is passed over with a warning.
  static void ApplyOverride(std::string_view text, std::vector<cSponsorsManager::sSponsorChallenge>& list);

  static std::optional<cSponsorsManager::eChallengeTypes> KindFromName(std::string_view name);
  static std::string KindName(cSponsorsManager::eChallengeTypes kind);
};
