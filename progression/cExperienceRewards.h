#pragma once
// The score values a run awards per move and per obstacle. Authored data; the
// constructor holds the values a new asset starts with.
#include "core/cJsonIO.h"
#include "engine/AnimationCurve.h"

#include <memory>
#include <string>
#include <vector>

class cExperienceRewards {
public:
  int m_nJuke = 150;
  int m_nSpin = 150;
  int m_nJump = 150;
  int m_nTruck = 100;
  int m_nGenericObstacle = 150;
  int m_nJumpObstacle = 50;
  int m_nSuccessfulDodgeMultiplier = 4;
  float m_fCounterMultiplier = 5.0f;
  int m_nShowboating = 10;           // SHOWBOAT points per interval
  float m_fShowboatInterval = 1.0f;  // seconds; also the first delay after a showboat starts

  // Experience per star count at milestone levels, blended like the level requirements.
  // Nothing pays them: a run's experience is its score.
  struct sRewardMilestone {
    int m_nLevel = 1;
    int m_nRewardExperience = 0;
    engine::AnimationCurve m_BlendToCurve;
  };
  std::vector<sRewardMilestone> m_FirstStarRewardExperience;
  std::vector<sRewardMilestone> m_SecondStarRewardExperience;
  std::vector<sRewardMilestone> m_ThirdStarRewardExperience;

  // Fewer than 2 stars the first table, exactly 2 the second, more the third.
  const std::vector<sRewardMilestone>& GetMilestones(int stars) const;
  // 0 from an empty table.
  int GetLevelReward(int touchdownLevel, int stars) const;
  // The table's last entry; a default entry for an empty table.
  sRewardMilestone GetLastListedRequirement(int stars) const;

  static std::shared_ptr<cExperienceRewards> FromJson(const cJsonIO::Json& json);
  // The asset below the content folder; the defaults when it is missing.
  static std::shared_ptr<cExperienceRewards> Load(const std::string& path);
};
