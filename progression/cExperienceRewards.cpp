/*
 * Loads the score values for moves and obstacles, together with three experience tables chosen by
 * star count. Load passes the parsed asset to FromJson, which writes over a default-constructed
 * object, and the lookups then go through GetMilestones to pick a table.
 */
#include "progression/cExperienceRewards.h"

#include "engine/Resources.h"
#include "progression/MilestoneTable.h"

std::shared_ptr<cExperienceRewards> cExperienceRewards::FromJson(const cJsonIO::Json& json) {
  auto rewards = std::make_shared<cExperienceRewards>();
  cJsonIO::Read(json, "m_nJuke", rewards->m_nJuke);
  cJsonIO::Read(json, "m_nSpin", rewards->m_nSpin);
  cJsonIO::Read(json, "m_nJump", rewards->m_nJump);
  cJsonIO::Read(json, "m_nTruck", rewards->m_nTruck);
  cJsonIO::Read(json, "m_nGenericObstacle", rewards->m_nGenericObstacle);
  cJsonIO::Read(json, "m_nJumpObstacle", rewards->m_nJumpObstacle);
  cJsonIO::Read(json, "m_nSuccessfulDodgeMultiplier", rewards->m_nSuccessfulDodgeMultiplier);
  cJsonIO::Read(json, "m_fCounterMultiplier", rewards->m_fCounterMultiplier);
  cJsonIO::Read(json, "m_nShowboating", rewards->m_nShowboating);
  cJsonIO::Read(json, "m_fShowboatInterval", rewards->m_fShowboatInterval);
  // The three tables share one layout and differ only in their key. They are stored as read,
  // without the check that level requirements go through, so the lookups have to cope with an
  // empty one.
  auto readTable = [&json](const char* key) {
    return MilestoneTable::Read<sRewardMilestone>(json, key, "m_nRewardExperience", &sRewardMilestone::m_nRewardExperience);
  };
  rewards->m_FirstStarRewardExperience = readTable("m_FirstStarRewardExperience");
  rewards->m_SecondStarRewardExperience = readTable("m_SecondStarRewardExperience");
  rewards->m_ThirdStarRewardExperience = readTable("m_ThirdStarRewardExperience");
  return rewards;
}

// Never returns null: text that does not parse gives the defaults, just as a missing file does.
std::shared_ptr<cExperienceRewards> cExperienceRewards::Load(const std::string& path) {
  const auto text = engine::Resources::ReadText(path);
  if (!text) return std::make_shared<cExperienceRewards>();
  const auto json = cJsonIO::Parse(*text, path);
  return json ? FromJson(*json) : std::make_shared<cExperienceRewards>();
}

// No star count is refused: 0 or a negative number reads the first table, and 5 reads the third.
const std::vector<cExperienceRewards::sRewardMilestone>& cExperienceRewards::GetMilestones(int stars) const {
  if (stars < 2) return m_FirstStarRewardExperience;
  return stars == 2 ? m_SecondStarRewardExperience : m_ThirdStarRewardExperience;
}

int cExperienceRewards::GetLevelReward(int touchdownLevel, int stars) const {
  return MilestoneTable::ValueAt(GetMilestones(stars), touchdownLevel, &sRewardMilestone::m_nRewardExperience);
}

// Returns a copy, since the default entry for an empty table is a temporary that a reference could
// not outlive.
cExperienceRewards::sRewardMilestone cExperienceRewards::GetLastListedRequirement(int stars) const {
  const auto& table = GetMilestones(stars);
  return table.empty() ? sRewardMilestone{} : table.back();
}
