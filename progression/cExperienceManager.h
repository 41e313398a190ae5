#pragma once
// Experience levels (shown to the player as fans). Runs, daily rewards and challenges
// add experience; each level's requirement comes from the requirements asset. The
// level-up page counts through from -> to; equal values mean there is nothing to show.
#include "engine/Component.h"
#include "progression/cExperienceLevelRequirements.h"

#include <memory>
#include <vector>

class IExperienceDisplay;

class cExperienceManager : public engine::Component {
public:
  void Awake() override;

  // Adds experience and gains every level it covers, the surplus carried into the
  // new level. The save record is not written.
  void AddExperience(int amount, bool bTriggerUiUpdate);
  void SaveToSaveData(bool saveGame);
  void LoadFromSaveData();
  void ClearExperience();
  int GetRequiredExperienceForLevel(int level) const;
  // Current experience over the requirement, clamped to 0..1.
  float GetCurrentExperiencePercent() const;

  void Subscribe(IExperienceDisplay* display);
  void Unsubscribe(IExperienceDisplay* display);
  void UpdateSubscribedDisplays(bool bInstantly);
  // Asks the game flow for the level-up page when there is a range to count through.
  void QueueLevelUpScreen();

  std::shared_ptr<const cExperienceLevelRequirements> m_ExperienceLevelRequirements;
  int m_nCurrentLevel = 1;
  int m_nCurrentExp = 0;
  int m_nRequiredExp = 0;
  std::vector<IExperienceDisplay*> m_SubscribedDisplaysList;
  int m_nLevelUpScreenFromLevel = 1;
  int m_nLevelUpScreenToLevel = 1;
};
