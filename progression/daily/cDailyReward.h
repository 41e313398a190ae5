#pragma once
// One day's reward of the daily cycle: fans (experience) or Surge points. The cycle is
// authored in content/ as a list; its length is the number of day cells.
#include "core/cJsonIO.h"

#include <string>
#include <vector>

class cDailyReward {
public:
  enum class eReward : int { FANS = 0, SURGE_POINTS = 1 };

  static constexpr const char* kPath = "progression/daily_rewards.json";

  eReward m_RewardType = eReward::FANS;
  int m_nAmount = 1;

  // {"m_Rewards": [{"m_RewardType": "FANS" | "SURGE_POINTS", "m_nAmount": n}, ...]};
  // entries of an unknown kind or an amount below 1 are left out (logged).
  static std::vector<cDailyReward> ListFromJson(const cJsonIO::Json& json, const std::string& what);
  // The cycle below the content folder; empty when it is missing.
  static std::vector<cDailyReward> LoadCycle(const std::string& path = kPath);
};
