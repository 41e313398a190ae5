/*
 * Turns the text of native messages into fields and numbers and passes players on to the social
 * registry. The parsers report bad input through their result instead of throwing, so one broken
 * message cannot stop an agent's handler.
 */
#include "social/agents/AgentMessages.h"

#include "core/Main.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "social/cSocialPlayerManager.h"

#include <algorithm>
#include <stdexcept>

#include <charconv>

namespace social_agents {

std::vector<std::string> SplitFields(const std::string& text, char separator) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    // The text after the last separator is always added, so "a,,b" gives three fields, "a," gives
    // two and an empty text gives one empty field.
    fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

std::optional<int> ParseInt(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // std::from_chars takes a minus but no plus, so the plus is stepped over here. "+-5" is refused
  // explicitly, and a lone "+" leaves an empty range, which from_chars rejects.
  if (*begin == '+' && ++begin != end && *begin == '-') return std::nullopt;
  int value = 0;
  const auto result = std::from_chars(begin, end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

void RememberPlayer(std::vector<std::string>& players, const std::string& id) {
  if (std::find(players.begin(), players.end(), id) == players.end()) players.push_back(id);
}

bool AddNativePlayer(const std::map<std::string, std::string>& player, bool isMe, const char* agent,
                     const char* message) {
  auto* registry = Main::SocialPlayerManager.get();
  if (!registry) return false;
  try {
    registry->AddSocialPlayer(SOCIAL_NATIVE, player, isMe);
    // Only std::invalid_argument counts as a refused player; other exceptions pass through to the
    // caller.
    return true;
  } catch (const std::invalid_argument& e) {
    engine::Log::Warning("[{0}] ({1}) Skipped a player: {2}", agent, message, e.what());
    return false;
  }
}

bool MarkFirstSignIn(const char* storedKey) {
  if (engine::PlayerPrefs::GetInt(storedKey, 0) != 0) return false;
  engine::PlayerPrefs::SetInt(storedKey, 1);
  return true;
}

}  // namespace social_agents
