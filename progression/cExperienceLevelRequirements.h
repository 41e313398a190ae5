#pragma once
// The experience each level needs, authored at milestone levels and blended between
// them. A table is only taken when it can end the level-up loop: at least one
// milestone, levels strictly ascending, every requirement 1 or more.
#include "core/cJsonIO.h"
#include "engine/AnimationCurve.h"

#include <memory>
#include <string>
#include <vector>

class cExperienceLevelRequirements {
public:
  struct sExperienceMilestone {
    int m_nLevel = 1;
    int m_nExperience = 1;  // needed to leave that level
    engine::AnimationCurve m_BlendToCurve;  // from the previous milestone up to this one
  };

  static constexpr const char* kPath = "progression/experience_levels.json";

  // Until an authored table is taken: one level's worth of a short run for every level.
  cExperienceLevelRequirements();

  // The authored table, when it passes the check; false (and the table kept) otherwise.
  bool SetMilestones(std::vector<sExperienceMilestone> milestones, const std::string& what);
  const std::vector<sExperienceMilestone>& GetMilestones() const { return m_Milestones; }

  int GetExperienceRequiredToLevelUp(int currentLevel) const;
  const sExperienceMilestone& GetLastListedRequirement() const { return m_Milestones.back(); }

  static std::shared_ptr<cExperienceLevelRequirements> FromJson(const cJsonIO::Json& json, const std::string& what);
  // The asset below the content folder; the built-in table when it is missing or refused.
  static std::shared_ptr<cExperienceLevelRequirements> Load(const std::string& path = kPath);

private:
  std::vector<sExperienceMilestone> m_Milestones;
};
