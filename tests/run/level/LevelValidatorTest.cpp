/*
 * Checks the level validator from both sides: a small level that must pass, and a table of single
 * changes to it that must each be reported. The fixture reads the real template catalogue and
 * builds the good level, whose features the table then addresses by index. A separate test writes
 * a content folder with deliberate mistakes and checks the problems found across its list, level
 * and team files.
 */
#include "support/TestTempDir.h"
#include "run/level/cLevelValidator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using Feature = cLevelTRVK::sLevelFeature;
using ObjectType = cEditableObstacle::ObjectType;

// Binary mode keeps the bytes as they are in the file. A file that cannot be opened gives an empty
// string, which shows up later when the catalogue is read.
std::string ReadContent(const std::string& path) {
  std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Fields not passed in keep the defaults of a new feature, so a test sets only what its template
// needs.
std::shared_ptr<Feature> Make(const std::string& prefab, glm::vec3 position, ObjectType type = ObjectType::Object) {
  auto f = std::make_shared<Feature>();
  f->m_Prefab = prefab;
  f->m_InitialPosition = position;
  f->m_objectType = type;
  return f;
}

class LevelValidatorTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test validates against an
    // empty catalogue.
    ASSERT_TRUE(m_Validator.ReadCatalogue(ReadContent("levels/LevelCatalogue.json")));
    m_Level.m_OpponentTeam = std::make_shared<cTeamData>();
    // The table of broken cases uses these positions, so a new feature belongs at the end.
    auto& f = m_Level.m_LevelFeatures;
    f.push_back(Make("TouchdownZone", {0, 0, 50.3f}));                  // 0
    f.push_back(Make("PlayingFieldBounds", {0, 0, 0}));                 // 1
    f.push_back(Make("ObstacleHolder", {0, 0, 0}, ObjectType::Holder)); // 2, holder 0
    f.push_back(Make("PointsZone_100", {0, 0, -20}));                   // 3
    f.push_back(Make("PointsZone_100", {0, 0, -15}));                   // 4
    // The parent index counts holders, not features: 0 is the first holder, which sits at feature
    // 2. The connected index on the next line does count features, so 4 means the second points
    // zone.
    f[3]->m_iParentHolderIndex = f[4]->m_iParentHolderIndex = 0;
    f[3]->m_iConnectedIndex = 4;
    f.push_back(Make("Defender", {3, 0, 10}));                          // 5
    f[5]->m_ConfigurationData = "EnemyAttack_Truck";
    f.push_back(Make("TackleDummies", {-5, 0, 0}));                     // 6
    // A row of 4 dummies of which number 2 falls. The falling number has to lie within the row, so
    // 5 is reported in the table below.
    f[6]->m_iGenericInt = 4;
    f[6]->m_iGenericInt3 = 2;
    f.push_back(Make("TimeFlag", {0, 0, 20}));                          // 7
    f[7]->m_iGenericFloat2 = 5.0f;
    // The corners are x and z offsets from the creation point, which is itself the first corner.
    // This area is the square from x 10 to 15 and z 0 to 5. That is why a spawn at (12, 0, 2) lies
    // on it, and why an offset of 20 puts corner 1 at x 30, off the field.
    auto zone = std::make_shared<cLevelTRVK::cDangerZone>();
    zone->vCreatePostion = {10, 0, 0};
    zone->vPos1 = {5, 0};
    zone->vPos2 = {5, 5};
    zone->vPos3 = {0, 5};
    m_Level.m_DangerZones.push_back(zone);
  }

  cLevelValidator m_Validator;
  cLevelTRVK m_Level;
};

TEST_F(LevelValidatorTest, AGoodLevelHasNoProblems) {
  EXPECT_EQ(m_Validator.Validate(m_Level, 0), std::vector<std::string>());
}

// The expected text is only a part of the message, enough to tell which rule fired.
struct BreakCase {
  const char* what;
  std::function<void(cLevelTRVK&)> breakIt;
  const char* expected;
};

TEST_F(LevelValidatorTest, EachBrokenInvariantIsReported) {
  // Each case makes one change to a level that passes, so a matching message comes from that
  // change. For example, a second star at 2000 stands above the third at 1000, and holder 1 does
  // not exist because the level has a single holder, number 0.
  const BreakCase cases[] = {
      {"holder out of range", [](cLevelTRVK& l) { l.m_LevelFeatures[3]->m_iParentHolderIndex = 1; }, "holder 1 does not exist"},
      {"connection out of range", [](cLevelTRVK& l) { l.m_LevelFeatures[3]->m_iConnectedIndex = 99; }, "connected feature 99 does not exist"},
      {"connection to itself", [](cLevelTRVK& l) { l.m_LevelFeatures[3]->m_iConnectedIndex = 3; }, "connected to itself"},
      {"connection to a holder", [](cLevelTRVK& l) { l.m_LevelFeatures[3]->m_iConnectedIndex = 2; }, "cannot join a group holder"},
      {"off the field", [](cLevelTRVK& l) { l.m_LevelFeatures[5]->m_InitialPosition.x = 30; }, "is off the field"},
      {"unknown template", [](cLevelTRVK& l) { l.m_LevelFeatures[5]->m_Prefab = "Goalpost"; }, "unknown template"},
      {"type against template", [](cLevelTRVK& l) { l.m_LevelFeatures[4]->m_objectType = ObjectType::Holder; }, "does not match"},
      {"holder off the origin", [](cLevelTRVK& l) { l.m_LevelFeatures[2]->m_InitialPosition.z = 3; }, "world origin"},
      {"bad rotation", [](cLevelTRVK& l) { l.m_LevelFeatures[5]->m_InitialRotation = glm::quat(2, 0, 0, 0); }, "rotation"},
      {"flat scale", [](cLevelTRVK& l) { l.m_LevelFeatures[5]->m_InitialScale.y = 0; }, "scale"},
      {"too many dummies", [](cLevelTRVK& l) { l.m_LevelFeatures[6]->m_iGenericInt = 12; }, "2 to 10 dummies"},
      {"falling dummy outside the row", [](cLevelTRVK& l) { l.m_LevelFeatures[6]->m_iGenericInt3 = 5; }, "falling dummy 5"},
      {"time flag without seconds", [](cLevelTRVK& l) { l.m_LevelFeatures[7]->m_iGenericFloat2 = -1; }, "bonus seconds"},
      {"time flag on an unlimited level", [](cLevelTRVK& l) { l.m_fTimeLimit = -1; }, "without a time limit"},
      {"defender without attack data", [](cLevelTRVK& l) { l.m_LevelFeatures[5]->m_ConfigurationData = "Blitz"; }, "needs attack data"},
      {"generic value nobody reads", [](cLevelTRVK& l) { l.m_LevelFeatures[3]->m_iGenericInt = 3; }, "does not read"},
      {"no touchdown zone", [](cLevelTRVK& l) { l.m_LevelFeatures[0]->m_Prefab = "PointsZone_200"; }, "needs 1 TouchdownZone"},
      {"collinear danger area", [](cLevelTRVK& l) { l.m_DangerZones[0]->vPos2 = {10, 0}; }, "collinear"},
      {"danger area off the field", [](cLevelTRVK& l) { l.m_DangerZones[0]->vPos1 = {20, 0}; }, "corner 1 is off the field"},
      {"danger area on the spawn", [](cLevelTRVK& l) { l.m_vSpawnPosition = {12, 0, 2}; }, "covers the spawn"},
      {"stars not rising", [](cLevelTRVK& l) { l.m_nSecondStarScore = 2000; }, "do not rise"},
      {"time limit of 0", [](cLevelTRVK& l) { l.m_fTimeLimit = 0; }, "neither -1"},
      {"tier above the top", [](cLevelTRVK& l) { l.m_nMinTruckTierRequired = 7; }, "outside 0 to 6"},
      {"star gate out of reach", [](cLevelTRVK& l) { l.m_nStarRequiredToProgress = 4; }, "star gate 4"},
      {"no team", [](cLevelTRVK& l) { l.m_OpponentTeam.reset(); }, "no known opponent team"},
  };
  for (const BreakCase& c : cases) {
    cLevelTRVK level = m_Level;
    // The features are shared by pointer: copy them so each case breaks its own.
    for (auto& feature : level.m_LevelFeatures) feature = std::make_shared<Feature>(*feature);
    for (auto& zone : level.m_DangerZones) zone = std::make_shared<cLevelTRVK::cDangerZone>(*zone);
    c.breakIt(level);
    const auto problems = m_Validator.Validate(level, 0);
    // Stops here on an empty result, because the message below reads problems[0].
    ASSERT_FALSE(problems.empty()) << c.what;
    bool found = false;
    // One change may raise several problems, so a match in any of them is enough.
    for (const auto& p : problems) found = found || p.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << c.what << ": " << problems[0];
  }
}

TEST(LevelValidatorFolder, ReportsListedMissingUnlistedAndUnsavedFiles) {
  const std::filesystem::path root = TestTempDir();
  std::filesystem::create_directories(root / "levels");
  std::filesystem::create_directories(root / "teams");
  auto write = [](const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; };
  write(root / "levels" / "LevelCatalogue.json", ReadContent("levels/LevelCatalogue.json"));
  auto team = std::make_shared<cTeamData>();
  // A new team is called Team_000, the name that A.json refers to, so the team itself resolves.
  write(root / "teams" / "Teams.json", cTeamData::ListToText({team}));
  // A appears twice and Gone has no file, while Stray.json below has a file but no entry.
  write(root / "levels" / "LevelList.json", R"({"m_Levels": ["A", "Gone", "A"]})");
  write(root / "levels" / "A.json", R"({"m_OpponentTeam": "Team_000"})");  // loads, but is not in saved form
  write(root / "levels" / "Stray.json", "{}");

  cLevelValidator validator;
  int levels = 0;
  // The empty last part gives the path a trailing separator. The team file lies in a folder beside
  // this one, under the same root.
  const auto problems = validator.ValidateFolder(root / "levels" / "", &levels);
  auto has = [&](const std::string& text) {
    for (const auto& p : problems)
      if (p.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_EQ(levels, 2);
  EXPECT_TRUE(has("level A is listed twice"));
  EXPECT_TRUE(has("Gone: file Gone.json is missing"));
  EXPECT_TRUE(has("Stray.json is not in the level list"));
  EXPECT_TRUE(has("A: not in saved form"));
  // The level rules run in the folder check too: A has no features, so its touchdown zone is
  // reported along with the file problems.
  EXPECT_TRUE(has("needs 1 TouchdownZone"));
}

}  // namespace
