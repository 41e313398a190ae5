#pragma once
// What the game-service agents share in reading their native messages.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace social_agents {

// Split at every separator, empty fields kept.
std::vector<std::string> SplitFields(const std::string& text, char separator);
// A whole decimal integer (sign allowed, blanks around it ignored); null otherwise.
std::optional<int> ParseInt(const std::string& text);
// Appends the id unless listed.
void RememberPlayer(std::vector<std::string>& players, const std::string& id);
// A player report into the registry as a native identity. One the registry refuses (a
// picture that is not Base64) is logged as "[<agent>] (<message>) Skipped a player: ...",
// never thrown out of the message; false then.
bool AddNativePlayer(const std::map<std::string, std::string>& player, bool isMe, const char* agent,
                     const char* message);
// True, and the stored flag set, the first time a sign-in succeeds on this device.
bool MarkFirstSignIn(const char* storedKey);

// The first definition whose service id or game name is exactly `name`.
template <typename Definitions>
auto FindLeaderboard(Definitions& definitions, const std::string& name) -> decltype(&*definitions.begin()) {
  for (auto& definition : definitions)
    if (definition.m_Name == name || definition.m_LinkToLeaderboardName == name) return &definition;
  return nullptr;
}

}  // namespace social_agents
