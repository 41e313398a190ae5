/*
 * Pins down how level and team data score a run and travel through JSON text. Single levels are
 * scored directly; then FromText is fed sparse, malformed and complete text, and ToText must
 * reproduce what was loaded. Team lists get the same round trip, and a level refers to its team by
 * internal name, which a resolver passed by the caller turns into an object. The last test loads a
 * whole list from a temporary content folder and checks the order of levels and log lines. Tests
 * that change process-wide state, such as the run pointer or the content path, reset it
 * themselves.
 */
#include "support/TestTempDir.h"
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelTRVK.h"
#include "run/level/cTeamData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The pairs sit on both sides of the default thresholds: 249 and 250 around the second star, 999
// and 1000 around the third. Score 0 already earns one star and -1 none, so the first threshold is
// 0, and reaching a threshold is enough.
struct StarCase {
  int score;
  int stars;
};

class StarsForScore : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarsForScore, DefaultThresholds) {
  cLevelTRVK level;
  EXPECT_EQ(level.GetStarsForScore(GetParam().score), GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Table, StarsForScore,
                         ::testing::Values(StarCase{-1, 0}, StarCase{0, 1}, StarCase{249, 1}, StarCase{250, 2},
                                           StarCase{999, 2}, StarCase{1000, 3}, StarCase{5000, 3}));

TEST(StarsForScore, ThresholdsAreTestedFromTheTop) {
  // Out-of-order thresholds: the third is met first, whatever the others say.
  cLevelTRVK level;
  level.m_nFirstStarScore = 500;
  level.m_nSecondStarScore = 900;
  level.m_nThirdStarScore = 100;
  EXPECT_EQ(level.GetStarsForScore(100), 3);
  // 99 is below all three thresholds (500, 900, 100), so it earns no star, while 100 meets only
  // the third and still gives three.
  EXPECT_EQ(level.GetStarsForScore(99), 0);
}

struct BonusCase {
  float time;
  int bonus;
};

class TimeBonus : public ::testing::TestWithParam<BonusCase> {};

// With limits 60 and 30, a time of 25 is within both and the smaller limit's 500 wins. 45 has
// passed 30, so it gets the 200 that goes with 60, and 61 has passed both and gets 0. The limits
// are inclusive: exactly 30 still gives 500.
TEST_P(TimeBonus, SmallestTimeNotExceededWins) {
  cLevelTRVK level;
  level.m_TimeBonusses = {{60.0f, 200}, {30.0f, 500}};  // list order does not matter
  EXPECT_EQ(level.GetTimeBonus(GetParam().time), GetParam().bonus);
}

INSTANTIATE_TEST_SUITE_P(Table, TimeBonus,
                         ::testing::Values(BonusCase{25.0f, 500}, BonusCase{30.0f, 500}, BonusCase{45.0f, 200},
                                           BonusCase{60.0f, 200}, BonusCase{61.0f, 0}));

TEST(TimeBonus, FirstOfEqualTimesScoresAndEmptyListGivesNothing) {
  cLevelTRVK level;
  EXPECT_EQ(level.GetTimeBonus(10.0f), 0);
  // On a tie the earlier entry is kept, so here list order does decide: 500, not 700.
  level.m_TimeBonusses = {{30.0f, 500}, {30.0f, 700}};
  EXPECT_EQ(level.GetTimeBonus(10.0f), 500);
}

TEST(TimeFlagBonus, AddsOnlyToALimitedRun) {
  cGameModeManager run;
  // The bonus reaches the run through this global pointer. It points at a local object, so it has
  // to be cleared before the test returns.
  Main::GameModeManager = &run;
  cLevelTRVK level;
  struct Case {
    float limit;
    float expected;
  };
  // Of these limits only 60 lets the flag add its 5 seconds, turning 10 into 15; -1 and 0 leave
  // the countdown at 10.
  for (Case c : {Case{60.0f, 15.0f}, Case{-1.0f, 10.0f}, Case{0.0f, 10.0f}}) {
    // Set again on each pass because the cases share one run.
    run.m_fCountdownTimer = 10.0f;
    level.m_fTimeLimit = c.limit;
    level.AddTimeFlagBonus(5.0f);
    EXPECT_FLOAT_EQ(run.m_fCountdownTimer, c.expected) << "limit " << c.limit;
  }
  Main::GameModeManager.reset();
  level.m_fTimeLimit = 60.0f;
  level.AddTimeFlagBonus(5.0f);  // no run: nothing to add to, and no crash
}

TEST(LevelData, AbsentFieldsKeepTheDefaults) {
  // The empty objects make one feature and one danger zone, so the defaults of list entries can be
  // read too. No team is named, so a null resolver is enough.
  auto level = cLevelTRVK::FromText(R"({"m_LevelFeatures": [{}], "m_DangerZones": [{}]})", "Empty", nullptr);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->m_nSecondStarScore, 250);
  EXPECT_EQ(level->m_nThirdStarScore, 1000);
  EXPECT_FLOAT_EQ(level->m_fTimeLimit, 60.0f);
  EXPECT_EQ(level->m_vSpawnPosition, glm::vec3(0, 0, -50));
  // The default is all zeros, not the identity (1, 0, 0, 0), so it cannot be applied as a rotation
  // as it stands.
  EXPECT_EQ(level->m_qSpawnRotation, glm::quat(0, 0, 0, 0));
  EXPECT_EQ(level->m_eEnvironmentScene, cLevelManager::LevelSceneEnum::DefaultStadium_Night);
  EXPECT_EQ(level->m_eWeatherState, cLevelManager::WeaterState::Normal);
  EXPECT_TRUE(level->m_TimeBonusses.empty());
  ASSERT_EQ(level->m_LevelFeatures.size(), 1u);
  const auto& feature = *level->m_LevelFeatures[0];
  EXPECT_EQ(feature.m_InitialScale, glm::vec3(1));
  EXPECT_EQ(feature.m_iParentHolderIndex, -1);
  EXPECT_EQ(feature.m_iConnectedIndex, -1);
  EXPECT_EQ(feature.m_iGenericInt3, -1);
  EXPECT_FLOAT_EQ(feature.m_iGenericFloat2, -1.0f);
  EXPECT_EQ(feature.m_objectType, cEditableObstacle::ObjectType::Object);
  ASSERT_EQ(level->m_DangerZones.size(), 1u);
}

TEST(LevelData, WrongShapesAndUnknownEnumValuesKeepTheDefaults) {
  // Each value is wrong in its own way: text for a number, two components for three, and the
  // numbers 9 and -3 that name no enum value. Such a field keeps its default while the level still
  // loads; text that cannot be parsed at all gives null.
  auto level = cLevelTRVK::FromText(
      R"({"m_nThirdStarScore": "lots", "m_vSpawnPosition": [1, 2], "m_eWeatherState": 9,
          "m_LevelFeatures": [{"m_objectType": -3}]})",
      "Bad", nullptr);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->m_nThirdStarScore, 1000);
  EXPECT_EQ(level->m_vSpawnPosition, glm::vec3(0, 0, -50));
  EXPECT_EQ(level->m_eWeatherState, cLevelManager::WeaterState::Normal);
  EXPECT_EQ(level->m_LevelFeatures[0]->m_objectType, cEditableObstacle::ObjectType::Object);
  EXPECT_FALSE(cLevelTRVK::FromText("{ not json", "Broken", nullptr));
}

TEST(LevelData, SavingWhatWasLoadedGivesTheSameText) {
  auto team = std::make_shared<cTeamData>();
  team->m_InternalName = "Team_007";
  cTeamData::TeamList teams = {team};
  // The text holds only the team's internal name. This lookup turns it back into the shared
  // object, so the loaded level must point at the very same team.
  auto resolve = [&](const std::string& name) { return cTeamData::Find(teams, name); };

  cLevelTRVK level;
  level.m_OpponentTeam = team;
  // 42.1 has no exact float form, and neither have 0.1 and -12.3 below. The text has to carry the
  // short decimal, not the digits of the widened float, and still read back to the same value.
  level.m_fTimeLimit = 42.1f;
  level.m_TimeBonusses = {{20.5f, 300}};
  auto feature = std::make_shared<cLevelTRVK::sLevelFeature>();
  feature->m_Prefab = "MovingDummy";
  feature->m_InitialPosition = {0.1f, 0.0f, -12.3f};
  feature->m_InitialRotation = glm::quat(0.7071068f, 0.0f, 0.7071068f, 0.0f);
  feature->m_iGenericFloat = 5.0f;
  feature->m_iGenericFloat2 = 0.25f;
  feature->m_objectType = cEditableObstacle::ObjectType::Enemy;
  level.m_LevelFeatures.push_back(feature);
  auto zone = std::make_shared<cLevelTRVK::cDangerZone>();
  zone->vCreatePostion = {3, 0, 4};
  zone->vPos2 = {10, 5};
  level.m_DangerZones.push_back(zone);

  const std::string text = level.ToText();
  EXPECT_NE(text.find("\"m_InitialPosition\": [0.1, 0.0, -12.3]"), std::string::npos) << text;
  EXPECT_NE(text.find("\"m_OpponentTeam\": \"Team_007\""), std::string::npos);
  auto loaded = cLevelTRVK::FromText(text, "Level_X", resolve);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->m_OpponentTeam, team);
  // Comparing the texts covers every field ToText writes, without a check for each.
  EXPECT_EQ(loaded->ToText(), text);
}

TEST(LevelData, UnknownTeamIsLeftEmpty) {
  // A resolver that finds nobody does not fail the load.
  auto level = cLevelTRVK::FromText(R"({"m_OpponentTeam": "Nobody"})", "L", [](const std::string&) {
    return std::shared_ptr<const cTeamData>();
  });
  ASSERT_TRUE(level);
  EXPECT_FALSE(level->m_OpponentTeam);
}

TEST(TeamData, NewTeamAndSchemeDefaults) {
  cTeamData team;
  EXPECT_EQ(team.m_DisplayName, "A Team");
  EXPECT_EQ(team.m_InternalName, "Team_000");
  EXPECT_EQ(team.m_TeamPrice, 10);
  const cColourScheme& scheme = team.m_ColourScheme;
  for (const auto* group : {&scheme.m_KitColours, &scheme.m_GlovesColours, &scheme.m_BootsColours, &scheme.m_HelmetColours}) {
    EXPECT_EQ(group->m_BaseColour, engine::Color(1, 1, 0, 1));
    EXPECT_EQ(group->m_ColourA, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(group->m_ColourB, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(group->m_ColourC, engine::Color(0, 0, 1, 1));
  }
  // The strap starts fully transparent (alpha 0), while the number border starts as opaque black.
  EXPECT_EQ(scheme.m_StrapColour, engine::Color(0, 0, 0, 0));
  EXPECT_EQ(scheme.m_NumberFillColour, engine::Color(1, 1, 1, 1));
  EXPECT_EQ(scheme.m_NumberBorderColour, engine::Color(0, 0, 0, 1));
  EXPECT_FALSE(scheme.m_bOverrideGloves || scheme.m_bOverrideBoots || scheme.m_bOverrideHelmet);
}

TEST(TeamData, ListRoundTrip) {
  auto a = std::make_shared<cTeamData>();
  a->m_InternalName = "Team_001";
  a->m_ColourScheme.m_KitColours.m_BaseColour = engine::Color(0.2f, 0.3f, 0.9f, 1.0f);
  a->m_ColourScheme.m_bOverrideHelmet = true;
  // The second team is left at its defaults, so the list holds both a changed and an untouched
  // entry.
  const std::string text = cTeamData::ListToText({a, std::make_shared<cTeamData>()});
  auto teams = cTeamData::ListFromText(text);
  ASSERT_EQ(teams.size(), 2u);
  EXPECT_EQ(teams[0]->m_ColourScheme.m_KitColours.m_BaseColour, engine::Color(0.2f, 0.3f, 0.9f, 1.0f));
  EXPECT_TRUE(teams[0]->m_ColourScheme.m_bOverrideHelmet);
  EXPECT_EQ(cTeamData::ListToText(teams), text);
  // Shared pointers compare by address: Find must return the list's own entry, not an equal copy.
  EXPECT_EQ(cTeamData::Find(teams, "Team_001"), teams[0]);
  EXPECT_FALSE(cTeamData::Find(teams, "Team_999"));
}

TEST(LevelList, NamesInOrder) {
  std::string search;
  // B before A shows that names are kept as listed, not sorted. The search string comes out
  // through the optional second argument.
  auto names = cLevelListTRVK::NamesFromText(R"({"m_sSearchString": "x", "m_Levels": ["B", "A"]})", &search);
  EXPECT_EQ(names, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(search, "x");
}

// The files are parsed side by side; the levels and what is logged about them still
// come in list order, and a level that fails keeps its slot: the index is the level.
TEST(LevelList, LoadsInListOrderRefusesBrokenLevelsByNameAndShiftsNoIndex) {
  const std::filesystem::path root = TestTempDir();
  std::filesystem::create_directories(root / "levels");
  auto write = [&root](const std::string& name, const std::string& text) {
    std::ofstream(root / "levels" / (name + ".json")) << text;
  };
  // B and C load but log a bad field, Broken cannot be parsed, Gone has no file, and A loads
  // without a message.
  write("LevelList", R"({"m_Levels": ["B", "Broken", "A", "Gone", "C"]})");
  write("B", R"({"m_eWeatherState": 9})");
  write("Broken", "{ not json");
  write("A", "{}");
  write("C", R"({"m_nThirdStarScore": "lots"})");
  // The content path is shared by the whole process, so it is saved here and put back right after
  // the load.
  const std::string previousContent = engine::Application::contentPath();
  engine::Application::SetContentPath(root.string());
  std::vector<std::string> logged;
  const int sink = engine::Log::AddSink([&logged](engine::LogLevel, const std::string& text) { logged.push_back(text); });
  auto list = cLevelListTRVK::Load(nullptr);
  // The sink writes into the local vector, so it must be removed before that vector goes out of
  // scope.
  engine::Log::RemoveSink(sink);
  engine::Application::SetContentPath(previousContent);

  std::vector<std::string> names;
  for (const auto& level : list->m_Levels) names.push_back(level ? level->m_Name : "-");
  EXPECT_EQ(names, (std::vector<std::string>{"B", "-", "A", "-", "C"}));
  // A failed slot is null and cannot give its own name, so the list has to supply it. Index 5 is
  // past the end and yields an empty name.
  EXPECT_EQ(list->NameAt(1), "Broken");
  EXPECT_EQ(list->NameAt(3), "Gone");
  EXPECT_EQ(list->NameAt(5), "");
  // Written back, the list still names every level in its place.
  EXPECT_EQ(cLevelListTRVK::NamesFromText(list->ToText()), (std::vector<std::string>{"B", "Broken", "A", "Gone", "C"}));
  // A failed level logs two lines, first the cause and then the refusal. The refusal counts from
  // 1: index 1 is level 2 and index 3 is level 4.
  const std::vector<std::string> expected = {"m_eWeatherState",
                                             "level Broken",
                                             "level 2 \"Broken\" failed to load and is refused",
                                             "Gone.json",
                                             "level 4 \"Gone\" failed to load and is refused",
                                             "m_nThirdStarScore"};
  // Stops on a count mismatch, so the loop cannot index past the end of the log.
  ASSERT_EQ(logged.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NE(logged[i].find(expected[i]), std::string::npos) << logged[i];
}

}  // namespace
