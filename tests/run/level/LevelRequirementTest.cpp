/*
 * Checks which skill a level reports when the player's tiers fall short of its minimums. Each
 * table row sets tiers on a fresh save record and minimums on a level, then compares the returned
 * flag and both output arguments.
 */
#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "run/level/cLevelTRVK.h"

#include <gtest/gtest.h>

namespace {

struct RequirementCase {
  const char* what;
  int surgeTier, truckTier, jumpTier;  // the player's, -1 = locked
  int surgeMin, truckMin, jumpMin;     // the level's
  bool lacking;
  eTrait trait;
  int levelReq;
};

class LevelRequirement : public ::testing::TestWithParam<RequirementCase> {
protected:
  void SetUp() override {
    auto* object = engine::GameObject::Create("SaveData");
    // Adding the component also makes the record reachable through Main, which the test asserts
    // before using it.
    m_Player = object->AddComponent<cSaveDataComponent_Player>();
  }
  void TearDown() override { Main::SaveDataComponentPlayer.reset(); }

  engine::Engine m_Engine;
  cSaveDataComponent_Player* m_Player = nullptr;
};

TEST_P(LevelRequirement, FirstUnmetSkillInTheOrderSurgeTruckJump) {
  const RequirementCase& c = GetParam();
  ASSERT_TRUE(Main::SaveDataPlayer());
  auto& record = *Main::SaveDataPlayer();
  // A locked skill is left unset rather than set to -1; the assertion below confirms that a fresh
  // record reads -1 for Surge mode.
  if (c.surgeTier >= 0) record.SetSurgeModeTier(c.surgeTier);
  if (c.truckTier >= 0) record.SetTruckTier(c.truckTier);
  if (c.jumpTier >= 0) record.SetJumpTier(c.jumpTier);
  ASSERT_EQ(record.GetSurgeModeTier(), c.surgeTier);

  cLevelTRVK level;
  level.m_nMinSurgeModeTierRequired = c.surgeMin;
  level.m_nMinTruckTierRequired = c.truckMin;
  level.m_nMinJumpTierRequired = c.jumpMin;
  // 77 and SPIN must survive when nothing is lacking, since the outputs change only on a
  // shortfall.
  int levelReq = 77;
  eTrait trait = eTrait::SPIN;
  EXPECT_EQ(level.GetPlayerLackingRequiredTrait(levelReq, trait), c.lacking);
  EXPECT_EQ(trait, c.trait);
  EXPECT_EQ(levelReq, c.levelReq);
}

// A locked tier of -1 is below a minimum of 0 yet must not block, so comparing the two numbers
// alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelRequirement,
    ::testing::Values(
        RequirementCase{"locked Surge mode reported first", -1, -1, -1, 1, 2, 1, true, eTrait::SURGE_MODE, 1},
        RequirementCase{"truck after Surge mode is met", 1, 0, -1, 1, 2, 1, true, eTrait::TRUCK, 2},
        RequirementCase{"jump last", 3, 3, 0, 1, 2, 1, true, eTrait::JUMP, 1},
        RequirementCase{"all met", 1, 2, 1, 1, 2, 1, false, eTrait::SPIN, 77},
        RequirementCase{"minimums of 0 never block, locked or not", -1, -1, -1, 0, 0, 0, false, eTrait::SPIN, 77}),
    [](const ::testing::TestParamInfo<RequirementCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
