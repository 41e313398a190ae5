/*
 * Reads the daily reward cycle from JSON: LoadCycle fetches and parses the text, and ListFromJson
 * checks each entry and keeps the valid ones in order.
 */
#include "progression/daily/cDailyReward.h"

#include "engine/Log.h"
#include "engine/Resources.h"

std::vector<cDailyReward> cDailyReward::ListFromJson(const cJsonIO::Json& json, const std::string& what) {
  std::vector<cDailyReward> cycle;
  const auto it = json.find("m_Rewards");
  if (it == json.end() || !it->is_array()) {
    engine::Log::Error("[cDailyReward] {0} has no list \"m_Rewards\"", what);
    return cycle;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    const auto& entry = (*it)[i];
    cDailyReward reward;
    // Stays empty when the entry is not an object, so such an entry is logged as an unknown reward
    // below.
    std::string type;
    if (entry.is_object()) {
      cJsonIO::Read(entry, "m_RewardType", type);
      cJsonIO::Read(entry, "m_nAmount", reward.m_nAmount);
    }
    if (type == "FANS") {
      reward.m_RewardType = eReward::FANS;
    } else if (type == "SURGE_POINTS") {
      reward.m_RewardType = eReward::SURGE_POINTS;
    } else {
      engine::Log::Error("[cDailyReward] {0} day {1}: unknown reward '{2}'", what, i + 1, type);
      // Skipping shortens the cycle: if day 3 of 7 is invalid, 6 remain and day 4 moves to third
      // place.
      continue;
    }
    if (reward.m_nAmount < 1) {
      engine::Log::Error("[cDailyReward] {0} day {1}: an amount below 1", what, i + 1);
      continue;
    }
    cycle.push_back(reward);
  }
  return cycle;
}

std::vector<cDailyReward> cDailyReward::LoadCycle(const std::string& path) {
  const auto text = engine::Resources::ReadText(path);
  if (!text) return {};
  const auto json = cJsonIO::Parse(*text, path);
  return json ? ListFromJson(*json, path) : std::vector<cDailyReward>{};
}
