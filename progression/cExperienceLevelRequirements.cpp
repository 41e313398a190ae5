/*
 * Answers how much experience a level needs, from a milestone table that is replaced only as a
 * whole and only after passing a check. The constructor puts in a usable table first, so an object
 * is never without milestones, whichever way loading ends. Load reads the text, FromJson turns it
 * into milestones, and SetMilestones decides whether they are taken.
 */
#include "progression/cExperienceLevelRequirements.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "progression/MilestoneTable.h"

cExperienceLevelRequirements::cExperienceLevelRequirements() {
  m_Milestones.push_back({1, 1000, engine::AnimationCurve::Linear(0, 0, 1, 1)});
}

bool cExperienceLevelRequirements::SetMilestones(std::vector<sExperienceMilestone> milestones,
                                                 const std::string& what) {
  // The member pointer tells the shared table code which field holds the value to check.
  const std::string problem = MilestoneTable::Problem(milestones, &sExperienceMilestone::m_nExperience);
  if (!problem.empty()) {
    // A requirement of 0, or no table, would never end the level-up loop.
    engine::Log::Error("[cExperienceLevelRequirements] {0} refused: {1}", what, problem);
    return false;
  }
  m_Milestones = std::move(milestones);
  return true;
}

int cExperienceLevelRequirements::GetExperienceRequiredToLevelUp(int currentLevel) const {
  return MilestoneTable::ValueAt(m_Milestones, currentLevel, &sExperienceMilestone::m_nExperience);
}

std::shared_ptr<cExperienceLevelRequirements> cExperienceLevelRequirements::FromJson(const cJsonIO::Json& json,
                                                                                     const std::string& what) {
  auto requirements = std::make_shared<cExperienceLevelRequirements>();
  // The result can be ignored: after a refusal the new object still holds the constructor's table.
  requirements->SetMilestones(MilestoneTable::Read<sExperienceMilestone>(json, "m_LevelUpExperienceArray",
                                                                         "m_nExperience",
                                                                         &sExperienceMilestone::m_nExperience),
                              what);
  return requirements;
}

// Never returns null. A missing file, unparsable text and a refused table all end with the
// built-in 1000.
std::shared_ptr<cExperienceLevelRequirements> cExperienceLevelRequirements::Load(const std::string& path) {
  const auto text = engine::Resources::ReadText(path);
  if (!text) return std::make_shared<cExperienceLevelRequirements>();
  const auto json = cJsonIO::Parse(*text, path);
  return json ? FromJson(*json, path) : std::make_shared<cExperienceLevelRequirements>();
}
