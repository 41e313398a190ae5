#pragma once
// One level's league table as authored: the group and round names and the rows, one
// of which may be the player. Read from "ui/leaderboards/<name>.json".
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

class cLeaderboardLayout {
public:
  class cLeaderboardEntry {
  public:
    bool m_bIsPlayer = false;
    std::string m_DisplayName = "OpponentName";
    int m_Position = 1;
    int m_Points = 10;
  };

  static constexpr const char* kFolder = "ui/leaderboards/";
  // The layout of that name; none (and an error logged) when missing or malformed.
  static std::optional<cLeaderboardLayout> Load(const std::string& name);
  static cLeaderboardLayout FromJson(const nlohmann::json& json);

  int m_EntryCount() const { return static_cast<int>(m_Entries.size()); }

  std::string m_GroupName = "A";
  std::string m_RoundName = "1";
  std::vector<cLeaderboardEntry> m_Entries;
};
