/*
 * Builds field obstacles from the level templates and checks them directly: the layout and falling
 * dummy of a tackle row, the motion of moving dummies, and when a breakable wall gives way. Place
 * registers the templates and instantiates one by name, and Row goes on to fill a dummy row. The
 * wall tests write the truck tier to the save data before play starts, then call the wall's
 * trigger handler with the runner's collider.
 */
#include "support/DefenderFixture.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "run/field/cBreakableWall.h"
#include "run/level/cLevelTemplates.h"
#include "run/field/cMovingDummy.h"
#include "run/field/cTackleDummies.h"

#include <set>

namespace defender_test {
namespace {

using Score = cGameModeManager::eScoreType;

class ObstacleTest : public DefenderFixture {
protected:
  void AddServices() override {
    save = engine::GameObject::Create("Save")->AddComponent<cSaveDataComponent_Player>();
  }

  engine::GameObject* Place(const char* name, const glm::vec3& at = glm::vec3(0.0f)) {
    cLevelTemplates::RegisterAll();
    const cObjectTemplate* found = cLevelTemplates::Find(name);
    EXPECT_NE(found, nullptr) << name;
    return found->Instantiate(at, glm::quat(1, 0, 0, 0), nullptr);
  }

  // The falling number counts from one, and 0 leaves the choice to chance. Tests that knock
  // nothing over pass -1.
  cTackleDummies* Row(int count, int falling) {
    auto* row = Place("TackleDummies")->GetComponent<cTackleDummies>();
    row->CreateDummies(count, falling, glm::vec3(0.0f));
    return row;
  }

  // Index of the dummy whose collider the knock-out switched off; -1 none.
  static int Fallen(const cTackleDummies& row) {
    for (size_t i = 0; i < row.m_Dummies.size(); ++i)
      if (!row.m_Dummies[i]->GetComponent<engine::Collider>()->enabled()) return static_cast<int>(i);
    return -1;
  }

  cSaveDataComponent_Player* save = nullptr;
};

TEST_F(ObstacleTest, FourDummyRowSizesItsTriggerAndChallengeBoxes) {
  cTackleDummies* row = Row(4, -1);
  ASSERT_EQ(row->m_Dummies.size(), 4u);
  const engine::BoxCollider* trigger = row->m_TriggerArea.get();
  const engine::BoxCollider* challenge = row->m_ChallengeArea.get();
  ASSERT_TRUE(trigger && challenge);
  // Centre and size together give the extent: in x from 1.8 - 2.3 = -0.5 to 4.1, in z from 0.5 to
  // 3.5. The challenge box is as wide but lies on the other side of the row, around z = -4.
  const glm::vec3 size = trigger->size(), centre = trigger->center();
  EXPECT_NEAR(size.x, 4.6f, 1e-4f);
  EXPECT_NEAR(size.y, 2.0f, 1e-4f);
  EXPECT_NEAR(size.z, 3.0f, 1e-4f);
  EXPECT_NEAR(centre.x, 1.8f, 1e-4f);
  EXPECT_NEAR(centre.y, 1.0f, 1e-4f);
  EXPECT_NEAR(centre.z, 2.0f, 1e-4f);
  EXPECT_NEAR(challenge->size().x, 4.6f, 1e-4f);
  EXPECT_NEAR(challenge->center().z, -4.0f, 1e-4f);
  // The third dummy 1.18 past the second, the fourth a further 1.194.
  const float x1 = row->m_Dummies[1]->transform().localPosition().x;
  EXPECT_NEAR(row->m_Dummies[2]->transform().localPosition().x - x1, 1.18f, 1e-4f);
  EXPECT_NEAR(row->m_Dummies[3]->transform().localPosition().x - x1, 1.18f + 1.194f, 1e-4f);
}

TEST_F(ObstacleTest, ACountAboveTenIsClampedWithAWarning) {
  cTackleDummies* row = Row(12, -1);
  EXPECT_EQ(row->m_NumDummies, 10);
  EXPECT_EQ(row->m_Dummies.size(), 10u);
  EXPECT_EQ(LogCount("10 is Max Dummy Count per Obstacle"), 1);
  // Built again smaller: the copies go at once.
  row->CreateDummies(3, -1, glm::vec3(0.0f));
  // No frame runs between the two builds, so dummies still waiting to be removed would show up in
  // this count.
  EXPECT_EQ(row->m_Dummies.size(), 3u);
}

TEST_F(ObstacleTest, TheLevelsFallingDummyCountsFromOne) {
  cTackleDummies* row = Row(4, 2);
  Frames(1);
  row->KnockoutDummy();
  EXPECT_TRUE(row->m_bKnockedDummy);
  // The level's 2 is the second dummy, index 1.
  EXPECT_EQ(Fallen(*row), 1);
  row->KnockoutDummy();  // once only
  EXPECT_EQ(Fallen(*row), 1);
}

TEST_F(ObstacleTest, AnUnsetFallingDummyIsAnInnerOneAtRandom) {
  std::set<int> fallen;
  for (int seed = 0; seed < 40; ++seed) {
    // Fixed seeds make the outcome repeatable, and seeding comes before the row is built so that
    // it covers any draw made there too.
    engine::Random::InitState(seed);
    cTackleDummies* row = Row(5, 0);
    Frames(1);
    row->KnockoutDummy();
    fallen.insert(row->m_DummyToFall);
    engine::Destroy(&row->gameObject());
  }
  // A row of five has indexes 0 to 4. Over 40 seeds each inner one falls at least once and the two
  // ends never do.
  EXPECT_EQ(fallen, (std::set<int>{1, 2, 3}));
}

TEST_F(ObstacleTest, MovingDummiesASecondApartMoveInOppositeDirections) {
  auto* first = Place("MovingDummy")->GetComponent<cMovingDummy>();
  auto* second = Place("MovingDummy")->GetComponent<cMovingDummy>();
  first->m_fMovementSpeed = second->m_fMovementSpeed = 5.0f;
  // One second of offset is half a cycle, so the two x positions mirror each other while both stay
  // within 2.5 of the middle.
  second->m_fMovementOffset = 1.0f;
  for (int i = 0; i < 17; ++i) {
    Frames(1);
    EXPECT_NEAR(first->m_newPos.x, -second->m_newPos.x, 1e-3f);
    EXPECT_GE(first->m_newPos.x, -2.5f - 1e-4f);
    EXPECT_LE(first->m_newPos.x, 2.5f + 1e-4f);
  }
}

// The wall breaks when the tier is at least its level: 2 against 2 and 3 against 1 break, 1
// against 2 and -1 against 0 do not.
struct WallCase {
  int tier;
  int level;
  bool breaks;
};

class WallTiers : public ObstacleTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallTiers, TheTruckTierDecidesWhetherTheWallBreaks) {
  const WallCase c = GetParam();
  save->GetSaveData().m_nTruckTraitTier = c.tier;
  StartPlay();
  auto* wall = Place(("BreakableWall_" + std::to_string(c.level)).c_str(), {0, 0, 30})->GetComponent<cBreakableWall>();
  Frames(1);
  runner->StartSurgeMode();
  // The count is read just before the touch, so the later difference belongs to this wall alone.
  const int smashes = RunData().m_nTotalGateSmashCount;
  wall->OnTriggerEnter(*runner->GetComponent<engine::Collider>());
  // The first touch frees the boxes either way.
  for (const auto& box : wall->m_Boxes) EXPECT_FALSE(box->isKinematic());
  EXPECT_EQ(wall->m_State == cBreakableWall::eState::Delay, c.breaks);
  EXPECT_EQ(RunData().m_nTotalGateSmashCount - smashes, c.breaks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Walls, WallTiers,
                         ::testing::Values(WallCase{1, 2, false}, WallCase{-1, 0, false}, WallCase{2, 2, true},
                                           WallCase{3, 1, true}));

TEST_F(ObstacleTest, ATruckingRunnerBelowTheWallsLevelOnlyLoosensIt) {
  save->GetSaveData().m_nTruckTraitTier = 1;
  StartPlay();
  auto* wall = Place("BreakableWall_2", {0, 0, 30})->GetComponent<cBreakableWall>();
  Frames(1);
  // Trucking is used here instead of surge, to show that it does not get round the tier rule
  // either.
  runner->Truck(true);
  ASSERT_TRUE(runner->IsTrucking());
  wall->OnTriggerEnter(*runner->GetComponent<engine::Collider>());
  EXPECT_TRUE(wall->m_bPlayerTriggered);
  EXPECT_EQ(wall->m_State, cBreakableWall::eState::Default);
  EXPECT_EQ(LogCount("Player too low level to break wall"), 1);
  EXPECT_EQ(run->GetScore(), 0);
}

TEST_F(ObstacleTest, ASurgeWallRestartsSurgeBreaksAndFadesAway) {
  save->GetSaveData().m_nTruckTraitTier = 0;
  StartPlay();
  auto* wall = Place("SurgeWall", {0, 0, 30})->GetComponent<cBreakableWall>();
  Frames(1);
  runner->StartSurgeMode();
  wall->OnTriggerEnter(*runner->GetComponent<engine::Collider>());
  EXPECT_TRUE(runner->IsInSurgeMode());
  EXPECT_EQ(wall->m_State, cBreakableWall::eState::Delay);
  EXPECT_EQ(RunData().m_nTotalGateSmashCount, 1);
  // After 3.5 s the delay has run out and the fade is under way, so the scale must lie strictly
  // between 0 and 1. One more second completes it.
  RunFor(3.5f);
  EXPECT_EQ(wall->m_State, cBreakableWall::eState::Fading);
  const float scale = wall->m_Boxes[0]->transform().localScale().x;
  EXPECT_GT(scale, 0.0f);
  EXPECT_LT(scale, 1.0f);
  RunFor(1.0f);
  EXPECT_EQ(wall->m_State, cBreakableWall::eState::Done);
  // The boxes are switched off, not destroyed, so the wall's references to them can still be read.
  for (const auto& box : wall->m_BoxTransforms) EXPECT_FALSE(box->activeSelf());
}

}  // namespace
}  // namespace defender_test
