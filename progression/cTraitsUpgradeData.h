#pragma once
// The skill tiers asset: unlock levels and the records of each tier, plus a cache of
// the player's four tiers. Tiers run from -1 (locked) through 0 to TRAIT_TIER_MAX.
#include "core/cJsonIO.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "progression/eTrait.h"

#include <array>
#include <memory>
#include <string>

class cTraitsUpgradeData {
public:
  // What unlocks at a career level; the order differs from eTrait.
  enum class eTraitUnlock : int { None = 0, Jump = 1, SurgeMode = 2, Truck = 3, Spin = 4 };

  struct sSurgeMode {
    float m_fDuration = 0.0f;  // seconds added to the runner's base Surge duration
    int m_Cost = 0;
  };
  struct sTruck {
    float m_fSpeedMultiplier = 1.0f;
    float m_fStrengthMultiplier = 1.0f;
    int m_Cost = 0;
  };
  struct sJump {
    float m_fSpeedMultiplier = 1.0f;
    float m_fHeightMultiplier = 1.0f;
    int m_Cost = 0;
  };
  struct sSpin {
    float m_fSpeedMultiplier = 1.0f;
    float m_fDistanceMultiplier = 1.0f;
    int m_Cost = 0;
  };

  static inline int TRAIT_TIER_MAX = cSaveDataComponent_Player::cSaveDataPlayer::kTraitTierMax;
  static inline int TRAIT_TIER_COUNT = 7;
  static constexpr size_t kTierCount = 7;

  // Where the shipped tables are authored.
  static constexpr const char* kPath = "progression/traits_upgrade.json";

  // 1-based career level numbers whose completion unlocks the skill; 0: unlocked from
  // the start (no level to complete, so no marker on the career map).
  int m_nSurgeModeUnlockLevel = 0;
  int m_nTruckUnlockLevel = 0;
  int m_nJumpUnlockLevel = 0;
  int m_nSpinUnlockLevel = 0;
  // Levels at which the HUD shows the sprint and juke controls; 0: from the start.
  int m_nSprintUnlockLevel = 0;
  int m_nJukeUnlockLevel = 0;
  std::array<sSurgeMode, kTierCount> m_SurgeModeUpgrades{};
  std::array<sTruck, kTierCount> m_TruckUpgrades{};
  std::array<sJump, kTierCount> m_JumpUpgrades{};
  std::array<sSpin, kTierCount> m_SpinUpgrades{};
  int m_nSurgeModeTier = -1;
  int m_nJumpTier = -1;
  int m_nSpinTier = -1;
  int m_nTruckTier = -1;

  // Reloads the cached tiers from the player record and unlocks each locked skill
  // whose unlock level has been reached (the record is not saved here).
  void Initialize();
  int GetTraitTier(eTrait trait) const;
  int GetTraitCost(eTrait trait) const;
  // Unlocked, below the top tier and with a price of 1 or more: a locked or maxed
  // skill (whose price reads 0) is never sold.
  bool IsForSale(eTrait trait) const;
  // Each raises the record's tier by one and saves; a locked or maxed skill is left
  // as it is (logged), so no tier is ever had for nothing.
  void UpgradeJumpTrait();
  void UpgradeSurgeModeTrait();
  void UpgradeTruckTrait();
  void UpgradeSpinTrait();
  // The entry at the cached tier clamped to 0..6: a locked skill reads tier 0.
  sSurgeMode GetSurgeModeTraits() const;
  sTruck GetTruckTraits() const;
  sJump GetJumpTraits() const;
  sSpin GetSpinTraits() const;
  bool HasLevelIndexTraitUnlock(int index) const { return HasLevelNumberTraitUnlock(index + 1); }
  bool HasLevelNumberTraitUnlock(int number) const;
  eTraitUnlock GetLevelIndexTraitUnlock(int index) const;
  // From the player record, not the cache.
  bool HasAnyTraitUnlocked() const;

  static std::shared_ptr<cTraitsUpgradeData> FromJson(const cJsonIO::Json& json);
  // The asset below the content folder; the constructor values when it is missing.
  static std::shared_ptr<cTraitsUpgradeData> Load(const std::string& path = kPath);

private:
  static size_t TierIndex(int tier);
};
