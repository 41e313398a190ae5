/*
 * Reads a level's league table from JSON into plain values. Load finds the file and turns each
 * failure into an empty optional, while FromJson does the parsing and fills gaps with the defaults
 * of the types.
 */
#include "ui/frontend/cLeaderboardLayout.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

cLeaderboardLayout cLeaderboardLayout::FromJson(const nlohmann::json& json) {
  cLeaderboardLayout layout;
  if (!json.is_object()) return layout;
  // An absent key keeps the member's default, so a table without names reads as group "A", round
  // "1".
  layout.m_GroupName = json.value("m_GroupName", layout.m_GroupName);
  layout.m_RoundName = json.value("m_RoundName", layout.m_RoundName);
  if (const auto entries = json.find("m_Entries"); entries != json.end() && entries->is_array())
    for (const auto& e : *entries) {
      if (!e.is_object()) continue;
      cLeaderboardEntry entry;
      entry.m_bIsPlayer = e.value("m_bIsPlayer", entry.m_bIsPlayer);
      entry.m_DisplayName = e.value("m_DisplayName", entry.m_DisplayName);
      entry.m_Position = e.value("m_Position", entry.m_Position);
      entry.m_Points = e.value("m_Points", entry.m_Points);
      layout.m_Entries.push_back(std::move(entry));
    }
  return layout;
}

std::optional<cLeaderboardLayout> cLeaderboardLayout::Load(const std::string& name) {
  if (name.empty()) return std::nullopt;
  const auto json = engine::Resources::LoadJson(kFolder + name + ".json");
  if (!json || !json->is_object()) {
    engine::Log::Error("[cLeaderboardLayout] (Load) No league table named {0}", name);
    return std::nullopt;
  }
  // A key that is present with the wrong type makes value() throw, for example "m_Points": "10" as
  // a string. One such row rejects the whole table here; a direct caller of FromJson gets the
  // exception itself.
  try {
    return FromJson(*json);
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error("[cLeaderboardLayout] (Load) League table {0} is malformed: {1}", name, e.what());
    return std::nullopt;
  }
}
