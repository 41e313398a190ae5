/*
 * Checks how experience turns into levels, from the tables that price a level up to the manager
 * that spends experience against them. A requirement table blends between milestones, and a reward
 * table does the same after being picked by stars. The manager starts from the saved player
 * record, takes one requirement after another off the experience it holds, then raises the level
 * and reports the gain. It keeps its own copy of level and experience, so the record changes only
 * when the manager is told to save. Displays that subscribe are told about changes in order.
 */
#include "progression/cExperienceManager.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "progression/IExperienceDisplay.h"
#include "progression/cExperienceRewards.h"
#include "run/flow/cGameModeManager.h"
#include "services/cAnalyticsManager.h"
#include "support/LogCapture.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Milestone = cExperienceLevelRequirements::sExperienceMilestone;

// The straight curve makes the blend proportional to the level, so expected values can be worked
// out by hand.
Milestone At(int level, int experience) { return {level, experience, engine::AnimationCurve::Linear(0, 0, 1, 1)}; }

std::shared_ptr<cExperienceLevelRequirements> Table(std::vector<Milestone> milestones) {
  auto table = std::make_shared<cExperienceLevelRequirements>();
  // An EXPECT is used because an ASSERT returns without a value, which does not compile in a
  // function that returns the table.
  EXPECT_TRUE(table->SetMilestones(std::move(milestones), "test table"));
  return table;
}

TEST(ExperienceLevelRequirements, RequirementsBlendBetweenMilestonesAndAreTruncated) {
  const auto table = Table({At(1, 100), At(4, 200)});
  // Level 2 is a third of the way from 100 to 200: 133.3, cut to 133. Level 3 gives 166.7, cut to
  // 166 and not rounded. Level 0 takes the first milestone and levels past 4 take the last.
  const std::vector<int> expected = {100, 100, 133, 166, 200, 200, 200};
  for (int level = 0; level <= 6; ++level)
    EXPECT_EQ(table->GetExperienceRequiredToLevelUp(level), expected[static_cast<size_t>(level)]) << level;
  EXPECT_EQ(table->GetLastListedRequirement().m_nExperience, 200);
}

TEST(ExperienceLevelRequirements, ACurveOutsideZeroToOneIsClamped) {
  // The curve of the upper milestone shapes the span below it. Level 2 uses the one at level 3,
  // where 1.5 counts as 1 and gives 200 instead of 250. Level 4 uses the one at level 5, where -1
  // counts as 0 and gives 200 instead of 0.
  const auto table = Table({At(1, 100), {3, 200, engine::AnimationCurve({{0, 1.5f}, {1, 1.5f}})},
                            {5, 400, engine::AnimationCurve({{0, -1.0f}, {1, -1.0f}})}});
  EXPECT_EQ(table->GetExperienceRequiredToLevelUp(2), 200);
  EXPECT_EQ(table->GetExperienceRequiredToLevelUp(4), 200);
}

TEST(ExperienceLevelRequirements, TablesThatCouldNeverEndALevelUpAreRefused) {
  LogCapture log;
  cExperienceLevelRequirements table;
  const int builtIn = table.GetExperienceRequiredToLevelUp(1);
  EXPECT_FALSE(table.SetMilestones({}, "empty"));
  EXPECT_FALSE(table.SetMilestones({At(1, 100), At(3, 0)}, "zero"));
  EXPECT_FALSE(table.SetMilestones({At(3, 100), At(3, 200)}, "same level"));
  EXPECT_FALSE(table.SetMilestones({At(5, 100), At(2, 200)}, "descending"));
  EXPECT_EQ(table.GetExperienceRequiredToLevelUp(1), builtIn) << "the table in use stays";
  EXPECT_GE(builtIn, 1);
  // One error for each refused table.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

TEST(ExperienceLevelRequirements, TheShippedTableIsTakenAndPacesTheCareer) {
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  LogCapture log;
  const auto table = cExperienceLevelRequirements::Load();
  // Checked ahead of the numbers, because a refused table would leave the built-in requirements in
  // use and the failures below would then mislead.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(table->GetExperienceRequiredToLevelUp(1), 400);
  EXPECT_EQ(table->GetExperienceRequiredToLevelUp(10), 1600);
  EXPECT_EQ(table->GetExperienceRequiredToLevelUp(80), 12000);
  for (int level = 1; level < 80; ++level)
    EXPECT_LE(table->GetExperienceRequiredToLevelUp(level), table->GetExperienceRequiredToLevelUp(level + 1)) << level;
}

TEST(ExperienceRewards, StarTablesAreChosenByStarsAndBlendLikeRequirements) {
  cExperienceRewards rewards;
  EXPECT_EQ(rewards.GetLevelReward(3, 1), 0) << "an empty table pays nothing";
  rewards.m_FirstStarRewardExperience = {{1, 10, engine::AnimationCurve::Linear(0, 0, 1, 1)}};
  rewards.m_SecondStarRewardExperience = {{1, 100, engine::AnimationCurve::Linear(0, 0, 1, 1)},
                                          {4, 200, engine::AnimationCurve::Linear(0, 0, 1, 1)}};
  rewards.m_ThirdStarRewardExperience = {{1, 1000, engine::AnimationCurve::Linear(0, 0, 1, 1)}};
  // No stars pays from the first table, just as one star does.
  EXPECT_EQ(rewards.GetLevelReward(3, 0), 10);
  // Level 3 is two thirds of the way from 100 to 200, cut to 166.
  EXPECT_EQ(rewards.GetLevelReward(3, 2), 166);
  EXPECT_EQ(rewards.GetLevelReward(3, 3), 1000);
  EXPECT_EQ(rewards.GetLastListedRequirement(2).m_nRewardExperience, 200);
}

class Display : public IExperienceDisplay {
public:
  void UpdateData(bool) override { updates.push_back("animated"); }
  void UpdateDataInstantly() override { updates.push_back("instant"); }
  std::string DisplayObjectName() const override { return "Bar"; }
  std::vector<std::string> updates;
};

class ExperienceManager : public ::testing::Test {
protected:
  void SetUp() override {
    {
      // This scope closes before the record is asked for, so the save component is awake by then.
      engine::Engine::BuildScope build;
      auto* save = engine::GameObject::Create("SaveData");
      save->AddComponent<cSaveDataComponent_Player>();
      auto* main = engine::GameObject::Create("Main");
      run = main->AddComponent<cGameModeManager>();
      main->AddComponent<cAnalyticsManager>();
    }
    record = Main::SaveDataPlayer();
    ASSERT_NE(record, nullptr);
    // The record is set before the manager is created, since the manager takes its level and
    // experience from it on waking.
    record->SetExperienceLevel(1);
    record->SetExperiencePoints(0);
    // The manager wakes with the table it is given, as the scene sets it.
    engine::Engine::BuildScope build;
    manager = engine::GameObject::Create("ExperienceManager")->AddComponent<cExperienceManager>();
    manager->m_ExperienceLevelRequirements = Table({At(1, 100), At(4, 200)});
  }

  int ProgressionReports() const {
    int n = 0;
    // Other analytics calls are traced under the same kind, so the call's name has to be compared
    // as well.
    for (const auto& l : trace.OfKind("analytics")) n += l["call"] == "LogLevelProgression";
    return n;
  }

  engine::Engine engine;
  TraceCapture trace;
  cGameModeManager* run = nullptr;
  cSaveDataComponent_Player::cSaveDataPlayer* record = nullptr;
  cExperienceManager* manager = nullptr;
};

TEST_F(ExperienceManager, WakesAtTheRecordsLevelWithAnEmptyLevelUpRange) {
  EXPECT_EQ(manager->m_nCurrentLevel, 1);
  // This is what level 1 costs in the fixture's table. Levels 2, 3 and 4 cost 133, 166 and 200,
  // and the sums in the tests below rest on these figures.
  EXPECT_EQ(manager->m_nRequiredExp, 100);
  EXPECT_EQ(manager->m_nLevelUpScreenFromLevel, 1);
  EXPECT_EQ(manager->m_nLevelUpScreenToLevel, 1);
}

TEST_F(ExperienceManager, ExactlyTheRequirementGainsOneLevelAndLeavesNothingOver) {
  manager->AddExperience(99, false);
  EXPECT_EQ(manager->m_nCurrentLevel, 1);
  EXPECT_EQ(ProgressionReports(), 0);
  manager->AddExperience(1, false);
  EXPECT_EQ(manager->m_nCurrentLevel, 2);
  EXPECT_EQ(manager->m_nCurrentExp, 0);
  EXPECT_EQ(manager->m_nRequiredExp, 133);
  EXPECT_EQ(record->GetExperienceLevel(), 1) << "adding does not write the record";
}

TEST_F(ExperienceManager, ThreeLevelsInOneCallSendOneProgressionReportWithTheFinalLevel) {
  // 100 + 133 + 166 = 399 takes level 1 to 4; 50 is carried over.
  manager->AddExperience(449, false);
  EXPECT_EQ(manager->m_nCurrentLevel, 4);
  EXPECT_EQ(manager->m_nCurrentExp, 50);
  EXPECT_EQ(manager->m_nRequiredExp, 200);
  EXPECT_TRUE(run->m_bRateMeFameLeveledUp);
  EXPECT_EQ(manager->m_nLevelUpScreenFromLevel, 1);
  EXPECT_EQ(manager->m_nLevelUpScreenToLevel, 4);
  const auto reports = trace.OfKind("analytics");
  ASSERT_EQ(ProgressionReports(), 1);
  // This reads the first analytics entry of whatever call, so the progression report must also be
  // the first one traced.
  EXPECT_EQ(reports[0]["level"], 4);
}

TEST_F(ExperienceManager, SavedLevelAndExperienceLoadBackAndAStaleSurplusLevelsUpOnTheNextAdd) {
  manager->AddExperience(150, false);
  manager->SaveToSaveData(false);
  EXPECT_EQ(record->GetExperienceLevel(), 2);
  EXPECT_EQ(record->GetExperiencePoints(), 50);
  record->SetExperiencePoints(500);  // more than level 2 needs, as after a table change
  // Loading takes the surplus as it is and gains no level. The check for a level up runs in
  // AddExperience, so even an add of 0 settles it.
  manager->LoadFromSaveData();
  EXPECT_EQ(manager->m_nCurrentExp, 500);
  manager->AddExperience(0, false);
  EXPECT_EQ(manager->m_nCurrentLevel, 5);  // 133 + 166 + 200 of the 500
  EXPECT_EQ(manager->m_nCurrentExp, 1);
}

TEST_F(ExperienceManager, PercentIsClampedAndClearingStartsAgainAtLevelOne) {
  manager->m_nCurrentExp = 25;
  EXPECT_FLOAT_EQ(manager->GetCurrentExperiencePercent(), 0.25f);
  manager->m_nCurrentExp = 250;
  EXPECT_FLOAT_EQ(manager->GetCurrentExperiencePercent(), 1.0f);
  // The 250 set above plus 10 makes 260. Paying 100 and 133 leaves 27 at level 3, so clearing has
  // both a level and experience to undo.
  manager->AddExperience(10, false);
  manager->ClearExperience();
  EXPECT_EQ(manager->m_nCurrentLevel, 1);
  EXPECT_EQ(manager->m_nCurrentExp, 0);
  EXPECT_EQ(manager->m_nRequiredExp, 100);
}

TEST_F(ExperienceManager, DisplaysSubscribeOnceAndAreUpdatedInOrder) {
  LogCapture log;
  Display a, b;
  manager->Subscribe(&a);
  manager->Subscribe(&b);
  manager->Subscribe(&a);
  EXPECT_TRUE(log.Has("This experience display is already subscribed to the experience manager! (Bar)"));
  manager->AddExperience(10, true);
  manager->UpdateSubscribedDisplays(true);
  // The add with true reaches the display through UpdateData, the direct update with true through
  // UpdateDataInstantly. There is one entry for each, so the second Subscribe did not double them.
  EXPECT_EQ(a.updates, (std::vector<std::string>{"animated", "instant"}));
  manager->Unsubscribe(&a);
  manager->Unsubscribe(&a);
  EXPECT_TRUE(log.Has("This experience display cannot unsubscribe, since it is not subscribed to begin with! (Bar)"));
  manager->UpdateSubscribedDisplays(true);
  EXPECT_EQ(a.updates.size(), 2u);
  // One animated and two instant updates: b kept its place when a left.
  EXPECT_EQ(b.updates.size(), 3u);
}

}  // namespace

// A record brought up to the end of int (an edited file) must not wrap the sum negative:
// it stops at the end, and the surplus levels up as any other.
TEST_F(ExperienceManager, AnAddPastTheEndOfIntStopsThereAndLevelsUp) {
  record->SetExperiencePoints(std::numeric_limits<int>::max() - 5);
  manager->LoadFromSaveData();
  manager->m_ExperienceLevelRequirements = Table({At(1, 1'000'000'000)});
  // Exchanging the table does not refresh the requirement the manager has stored, so it is set to
  // match by hand.
  manager->m_nRequiredExp = 1'000'000'000;
  manager->AddExperience(1'000, false);
  EXPECT_EQ(manager->m_nCurrentLevel, 3);
  // The sum stops at 2,147,483,647. Two levels at 1,000,000,000 each are paid from it, which
  // leaves 147,483,647 at level 3.
  EXPECT_EQ(manager->m_nCurrentExp, std::numeric_limits<int>::max() - 2'000'000'000);
  EXPECT_GE(manager->m_nCurrentExp, 0);
}
