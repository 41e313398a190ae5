#pragma once
// Progress of the fourteen native game-service achievements as percentages, with a flag
// per achievement for what changed since it was last sent.
#include "core/save/cSaveDataComponent.h"
#include "engine/Event.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmont::SaveData {

class cSaveDataComponent_Achievements : public cSaveDataComponent {
public:
  class cAchievements {
  public:
    enum eAchievements {
      REACH_STAGE_5 = 0,
      REACH_STAGE_15 = 1,
      REACH_STAGE_25 = 2,
      REACH_STAGE_50 = 3,
      REACH_STAGE_60 = 4,
      REACH_STAGE_80 = 5,
      UNLOCK_JUMP = 6,
      UNLOCK_TRUCK = 7,
      UNLOCK_SURGEMODE = 8,
      UNLOCK_SPIN = 9,
      COMPLETE_3_SPONSORS = 10,
      COMPLETE_15_SPONSORS = 11,
      COMPLETE_30_SPONSORS = 12,
      MAX_UPGRADES = 13,
      ACHIEVEMENT_COUNT = 14,
    };
    // The game service's identifiers in eAchievements order, then "invalid".
    static const std::array<std::string, 15> achievementIDs_google;
    static const std::array<std::string, 15>& achievementIDs() { return achievementIDs_google; }
  };

  class cSaveDataAchievements : public cSaveData {
  public:
    static constexpr std::string_view kClassName =
        "Zelmont.SaveData.cSaveDataComponent_Achievements+cSaveDataAchievements";
    static constexpr int kProgressSize = 128;

    cSaveDataAchievements();

    std::string_view ClassName() const override { return kClassName; }
    NrbfObject ToNrbf() const override;
    bool FromNrbf(const NrbfObject& stored) override;
    void RepairArrays() override;

    bool operator==(const cSaveDataAchievements&) const = default;

    std::vector<float> m_AchievementProgressData;
  };

  void Awake() override;
  void Load();
  cSaveDataAchievements& GetSaveData() const { return static_cast<cSaveDataAchievements&>(*m_SaveData); }
  bool ObjectToSaveData(std::unique_ptr<cSaveData> object) override;

  // Progress from 0 (none) to 1 (complete); true when the stored percentage changed.
  bool SetAchievementProgress(int achievement, float progress, bool forceSubmit);
  void SubmitAchievements();
  void ResubmitCompletedAchievements();
  // Raised with what to send (achievement id -> percent), for the native game service.
  static constinit inline engine::Event<const std::map<std::string, double>&> OnSubmitAchievements;

  std::array<bool, cAchievements::ACHIEVEMENT_COUNT> m_bAchievementChanged{};
};

}  // namespace Zelmont::SaveData
