/*
 * Checks how skills are unlocked, priced and upgraded, first with made-up tables and then with the
 * shipped ones. Initialize compares the player's progress with each skill's unlock level and moves
 * a locked skill to tier 0. Upgrades then raise the tier one step at a time up to 6. The tier is
 * held both in the upgrade data and in the saved record, and the tests check that the two agree
 * after a change.
 */
#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "progression/cTraitsUpgradeData.h"
#include "run/flow/cGameModeManager.h"

#include <gtest/gtest.h>

namespace {

using Unlock = cTraitsUpgradeData::eTraitUnlock;

class TraitsUpgradeData : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    {
      engine::Engine::BuildScope build;
      auto* object = engine::GameObject::Create("Save");
      save = object->AddComponent<cSaveDataComponent_Player>();
      run = object->AddComponent<cGameModeManager>();
    }
    record = Main::SaveDataPlayer();
    ASSERT_NE(record, nullptr);
    // A tier of -1 means locked, 0 unlocked without upgrades and 6 fully upgraded.
    record->m_nSurgeModeTraitTier = record->m_nTruckTraitTier = record->m_nJumpTraitTier = record->m_nSpinTraitTier = -1;
    for (int tier = 0; tier <= 6; ++tier) {
      // Each tier has a value of its own, so a result tells which entry was read: a cost of 30 can
      // only be tier 3.
      data.m_SpinUpgrades[static_cast<size_t>(tier)].m_Cost = 10 * tier;
      data.m_SurgeModeUpgrades[static_cast<size_t>(tier)].m_fDuration = 0.5f * static_cast<float>(tier);
    }
  }

  engine::Engine engine;
  cSaveDataComponent_Player* save = nullptr;
  cGameModeManager* run = nullptr;
  cSaveDataComponent_Player::cSaveDataPlayer* record = nullptr;
  cTraitsUpgradeData data;
};

TEST_F(TraitsUpgradeData, PriceIsTheNextTiersCostAndZeroWhenLockedOrMaxed) {
  struct Case {
    int tier;
    int cost;
  };
  // At tier 2 the price is that of tier 3, which is 30. Tier 6 has no next entry, and the price
  // must be 0 without reading past the table.
  for (const Case c : {Case{-1, 0}, Case{0, 10}, Case{2, 30}, Case{5, 60}, Case{6, 0}}) {
    data.m_nSpinTier = c.tier;
    EXPECT_EQ(data.GetTraitCost(eTrait::SPIN), c.cost) << "tier " << c.tier;
  }
  // A value outside the enumeration gets the answers of a locked skill: no price and tier -1.
  EXPECT_EQ(data.GetTraitCost(static_cast<eTrait>(9)), 0);
  EXPECT_EQ(data.GetTraitTier(static_cast<eTrait>(9)), -1);
}

TEST_F(TraitsUpgradeData, InitializeUnlocksASkillOnceItsLevelIsCompleted) {
  // Out of reach in this test, so the flag checked below can be raised by the spin alone.
  data.m_nJumpUnlockLevel = data.m_nTruckUnlockLevel = data.m_nSurgeModeUnlockLevel = 50;
  data.m_nSpinUnlockLevel = 5;
  record->m_nLevelUnlockedIndex = 4;
  data.Initialize();
  EXPECT_EQ(data.m_nSpinTier, -1);
  EXPECT_FALSE(run->m_bRateMeUnlockedNewTrait);
  // Reaching the unlock level is enough; 4 was one short of it. Initialize can be run again and
  // picks up the progress made since.
  record->m_nLevelUnlockedIndex = 5;
  data.Initialize();
  EXPECT_EQ(data.m_nSpinTier, 0);
  EXPECT_EQ(record->GetSpinTier(), 0);
  EXPECT_TRUE(run->m_bRateMeUnlockedNewTrait);
}

TEST_F(TraitsUpgradeData, SkillsSharingALevelAllUnlockButTheMarkerNamesTheFirst) {
  data.m_nJumpUnlockLevel = 3;
  data.m_nTruckUnlockLevel = 3;
  data.m_nSurgeModeUnlockLevel = 9;
  data.m_nSpinUnlockLevel = 12;
  record->m_nLevelUnlockedIndex = 3;
  data.Initialize();
  EXPECT_EQ(data.m_nJumpTier, 0);
  EXPECT_EQ(data.m_nTruckTier, 0);
  EXPECT_EQ(data.m_nSurgeModeTier, -1);
  // A level index is one less than the level: index 2 is level 3, index 8 is level 9 and index 11
  // is level 12. Where jump and truck share a level, jump is the one named.
  EXPECT_EQ(data.GetLevelIndexTraitUnlock(2), Unlock::Jump);
  EXPECT_EQ(data.GetLevelIndexTraitUnlock(8), Unlock::SurgeMode);
  EXPECT_EQ(data.GetLevelIndexTraitUnlock(4), Unlock::None);
  EXPECT_TRUE(data.HasLevelIndexTraitUnlock(11));
  EXPECT_TRUE(data.HasAnyTraitUnlocked());
}

TEST_F(TraitsUpgradeData, LockedSurgeModeStillGivesTierZerosRecordAndUpgradesOnlyRise) {
  data.m_nSurgeModeTier = -1;
  EXPECT_FLOAT_EQ(data.GetSurgeModeTraits().m_fDuration, 0.0f);
  // Only the record is moved to 2 while the data still says -1. The result of 3 in both shows that
  // the upgrade counts from the record's tier.
  record->SetSurgeModeTier(2);
  data.UpgradeSurgeModeTrait();
  EXPECT_EQ(data.m_nSurgeModeTier, 3);
  EXPECT_EQ(record->GetSurgeModeTier(), 3);
  EXPECT_FLOAT_EQ(data.GetSurgeModeTraits().m_fDuration, 1.5f);
}

TEST_F(TraitsUpgradeData, ShippedTablesHaveSevenTiersThatGrowAndLevelsWithinTheCareer) {
  const auto shipped = cTraitsUpgradeData::Load();
  // 0 is from the start; any other unlock is a career level.
  for (int level : {shipped->m_nJumpUnlockLevel, shipped->m_nTruckUnlockLevel, shipped->m_nSurgeModeUnlockLevel,
                    shipped->m_nSpinUnlockLevel, shipped->m_nSprintUnlockLevel, shipped->m_nJukeUnlockLevel}) {
    EXPECT_GE(level, 0);
    EXPECT_LE(level, 80);
  }
  // Starts at 1 because each tier is compared with the one below. Tier 0 comes with the unlock and
  // is not bought, so its cost is not checked.
  for (size_t tier = 1; tier < cTraitsUpgradeData::kTierCount; ++tier) {
    EXPECT_GT(shipped->m_SurgeModeUpgrades[tier].m_fDuration, shipped->m_SurgeModeUpgrades[tier - 1].m_fDuration);
    EXPECT_GT(shipped->m_TruckUpgrades[tier].m_fStrengthMultiplier, shipped->m_TruckUpgrades[tier - 1].m_fStrengthMultiplier);
    EXPECT_GT(shipped->m_SpinUpgrades[tier].m_fDistanceMultiplier, shipped->m_SpinUpgrades[tier - 1].m_fDistanceMultiplier);
    EXPECT_GT(shipped->m_JumpUpgrades[tier].m_Cost, 0);
  }
}

TEST_F(TraitsUpgradeData, ALockedOrMaxedSkillIsNeverSoldForNothing) {
  struct Case {
    int tier;
    bool forSale;
    int tierAfterUpgrade;
  };
  // Locked and fully upgraded skills both have a price of 0, so a purchase judged by price alone
  // would succeed for nothing. The upgrade itself must also leave tiers -1 and 6 as they are.
  for (const Case c : {Case{-1, false, -1}, Case{0, true, 1}, Case{5, true, 6}, Case{6, false, 6}}) {
    record->m_nSpinTraitTier = c.tier;
    data.m_nSpinTier = c.tier;
    EXPECT_EQ(data.IsForSale(eTrait::SPIN), c.forSale) << "tier " << c.tier;
    data.UpgradeSpinTrait();
    EXPECT_EQ(record->GetSpinTier(), c.tierAfterUpgrade) << "tier " << c.tier;
    EXPECT_EQ(data.m_nSpinTier, c.tierAfterUpgrade) << "tier " << c.tier;
  }
  // From tier 0 the next price is the one at index 1, so this is the entry that decides.
  data.m_SpinUpgrades[1].m_Cost = 0;  // authored free: not for sale either
  data.m_nSpinTier = 0;
  EXPECT_FALSE(data.IsForSale(eTrait::SPIN));
}

TEST_F(TraitsUpgradeData, ANewCareerHasTheJumpAtOnceWithNoLevelMarkedForIt) {
  const auto shipped = cTraitsUpgradeData::Load();
  record->m_nLevelUnlockedIndex = 0;
  shipped->Initialize();
  EXPECT_EQ(record->GetJumpTier(), 0) << "the ball carrier's basic moves come with the first run";
  EXPECT_EQ(record->GetTruckTier(), -1);
  EXPECT_EQ(shipped->m_nJukeUnlockLevel, 0);
  // Indexes 0 to 79 stand for levels 1 to 80, so an unlock level of 0 matches none of them.
  for (int index = 0; index < 80; ++index)
    EXPECT_NE(shipped->GetLevelIndexTraitUnlock(index), Unlock::Jump) << "level index " << index;
}

TEST_F(TraitsUpgradeData, ShippedUnlocksComeBeforeTheLevelsThatNeedTheSkills) {
  const auto shipped = cTraitsUpgradeData::Load();
  // Playable from the level after the unlock level. Walls need the truck from level 11,
  // Surge walls Surge mode from 26, hurdles and low tackles the jump from 22.
  EXPECT_LE(shipped->m_nTruckUnlockLevel + 1, 11);
  // The 1 is added because the unlock level must be completed first: a skill unlocked by level 25
  // can be used from level 26.
  EXPECT_LE(shipped->m_nSurgeModeUnlockLevel + 1, 26);
  EXPECT_LE(shipped->m_nJumpUnlockLevel + 1, 22);
  // The first truck tier the career asks for (level 30) is affordable from the career
  // map's Surge-point rewards of the levels before it.
  EXPECT_LE(shipped->m_TruckUpgrades[1].m_Cost, 30);
}

}  // namespace
