/*
 * Turns the authored JSON and the remote override text into the manager's challenge list, logos
 * and reminders. Read replaces what the manager holds, while ApplyOverride edits a list in place
 * and so expects one that is already filled. Either way a bad entry is passed over and the next is
 * still handled. Names become enum values by their position in the tables below, so tables and
 * enums must keep the same order.
 */
#include "progression/sponsors/cSponsorChallengeList.h"

#include "core/EnumNames.h"
#include "engine/Log.h"
#include "ui/cPageArt.h"

#include <charconv>
#include <span>

namespace {

using Manager = cSponsorsManager;

// By value from AVOID_TACKLES (0).
constexpr const char* kKindNames[] = {
    "AVOID_TACKLES",      "TRUCK_UNDER_BARS",   "JUMP_OBSTACLES",      "TOTAL_POINT_SCORE",
    "RUSH_YARDS",         "SHOWBOAT_FOR_SECONDS", "KNOCKOUT_DEFENDERS", "EARN_STARS",
    "SPIN_DODGE_TACKLES", "JUKE_DODGE_TACKLES", "JUMP_DODGE_TACKLES",  "ACTIVE_SURGEMODE",
    "SMASH_THROUGH_GATES", "SCORE_TOUCHDOWNS",  "BEAT_MOVING_DUMMIES", "BEAT_FALLING_DUMMIES",
    "RUN_THROUGH_TIME_GATES",
};
constexpr const char* kDifficultyNames[] = {"EASY", "MEDIUM", "HARD"};
constexpr const char* kRewardNames[] = {"XP", "SurgePoints"};

// A missing key, a value that is not a string and an unknown name all give nullopt. The type test
// comes first because get<std::string>() throws on another JSON type.
std::optional<int> ValueOf(std::span<const char* const> names, const nlohmann::json& entry, const char* key) {
  const auto it = entry.find(key);
  if (it == entry.end() || !it->is_string()) return std::nullopt;
  return EnumNames::ValueOf(names, it->get<std::string>());
}

std::optional<Manager::sSponsorChallenge> ReadChallenge(const nlohmann::json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const auto kind = ValueOf(kKindNames, entry, "kind");
  const auto difficulty = ValueOf(kDifficultyNames, entry, "difficulty");
  const auto reward = ValueOf(kRewardNames, entry, "reward");
  // A missing quantity reads as 0 and fails the test below, so it is required like the three
  // names; amount and flags have usable defaults.
  const int quantity = entry.value("quantity", 0);
  if (!kind || !difficulty || !reward || quantity < 1) return std::nullopt;
  Manager::sSponsorChallenge challenge;
  challenge.m_ChallengeType = static_cast<Manager::eChallengeTypes>(*kind);
  challenge.m_Quantity = quantity;
  challenge.m_Difficulty = static_cast<Manager::eDifficulty>(*difficulty);
  challenge.m_RewardType = static_cast<Manager::eRewardType>(*reward);
  challenge.m_RewardAmount = entry.value("amount", 0);
  challenge.m_TutorialChallenge = entry.value("tutorial", false);
  challenge.m_Day1Challenge = entry.value("day1", false);
  return challenge;
}

// The whole text has to be one number: "12" gives 12, while "12a", " 12" and a value too large for
// int give nullopt. A minus sign passes, so callers check the range.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The parts are views into text, which must outlive them. Empty parts are kept, so "4,,7" gives
// three.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

void cSponsorChallengeList::ApplyOverride(std::string_view text, std::vector<Manager::sSponsorChallenge>& list) {
  using Kind = Manager::eChallengeTypes;
  for (std::string_view entry : Split(text, '|')) {
    const std::vector<std::string_view> fields = Split(entry, ',');
    const bool enough = fields.size() >= 5;
    const std::optional<int> index = enough ? ParseInt(fields[0]) : std::nullopt;
    const std::optional<int> kind = enough ? ParseInt(fields[1]) : std::nullopt;
    const std::optional<int> quantity = enough ? ParseInt(fields[2]) : std::nullopt;
    const int length = static_cast<int>(list.size());
    // With 3 entries in the list, index 0 to 2 edits and 3 appends. The length is taken anew for
    // each entry, so the next one may then use 4. The kind is checked before it is cast.
    const bool valid = index && kind && quantity && *index >= 0 && *index <= length &&
                       *kind >= static_cast<int>(Kind::AVOID_TACKLES) &&
                       *kind <= static_cast<int>(Kind::RUN_THROUGH_TIME_GATES) && *quantity > 0;
    if (!valid) {
      engine::Log::Warning("[cSponsorsManager] (onRemoteDataProcessed) Challenge override '{0}' ignored", entry);
      continue;
    }
    if (*index == length) list.push_back(Manager::sSponsorChallenge{});
    // Taken after the push_back, which may move the elements. Difficulty and reward are not
    // touched: an edited entry keeps its own, an appended one has the struct's defaults.
    Manager::sSponsorChallenge& challenge = list[static_cast<size_t>(*index)];
    challenge.m_ChallengeType = static_cast<Kind>(*kind);
    challenge.m_Quantity = *quantity;
    // Only the exact text "true" sets a flag; "True" or "1" clears it.
    challenge.m_TutorialChallenge = fields[3] == "true";
    challenge.m_Day1Challenge = fields[4] == "true";
  }
}

std::optional<cSponsorsManager::eChallengeTypes> cSponsorChallengeList::KindFromName(std::string_view name) {
  if (auto v = EnumNames::ValueOf(kKindNames, name)) return static_cast<Manager::eChallengeTypes>(*v);
  return std::nullopt;
}

std::string cSponsorChallengeList::KindName(cSponsorsManager::eChallengeTypes kind) {
  if (kind == Manager::eChallengeTypes::NONE) return "NONE";
  return EnumNames::NameOf(kKindNames, static_cast<int>(kind));
}

bool cSponsorChallengeList::Read(const nlohmann::json& content, cSponsorsManager& manager) {
  // Tested before anything is cleared, so content of the wrong shape leaves the earlier data as it
  // was. Past this point each list is emptied even if its key is missing.
  if (!content.is_object()) return false;
  manager.m_SponsorChallenges.clear();
  if (const auto list = content.find("challenges"); list != content.end() && list->is_array())
    for (const auto& entry : *list) {
      // ApplyOverride's index counts the entries kept here: if the second of four is left out, the
      // third ends up at index 1.
      if (auto challenge = ReadChallenge(entry)) manager.m_SponsorChallenges.push_back(*challenge);
      else engine::Log::Warning("[cSponsorChallengeList] (Read) Challenge left out: {0}", entry.dump());
    }
  manager.m_SponsorIcons.clear();
  if (const auto logos = content.find("logos"); logos != content.end() && logos->is_array())
    for (const auto& logo : *logos) {
      if (!logo.is_object()) continue;
      manager.m_SponsorIcons.push_back({logo.value("name", ""), cPageArt::ReadColour(logo.value("colour", nlohmann::json()), {0.3f, 0.3f, 0.3f, 1.0f}),
                                        cPageArt::ReadColour(logo.value("text_colour", nlohmann::json()), {1.0f, 1.0f, 1.0f, 1.0f})});
    }
  manager.m_Notifications.clear();
  if (const auto reminders = content.find("reminders"); reminders != content.end() && reminders->is_array())
    for (const auto& reminder : *reminders) {
      if (!reminder.is_object()) continue;
      manager.m_Notifications.push_back({reminder.value("title", ""), reminder.value("body", "")});
    }
  manager.m_bDebugChallenges = content.value("debug_challenges", false);
  return true;
}
