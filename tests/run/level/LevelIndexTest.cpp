// The build's level index: the start reads each level's fields from it and the layout
// when the level is played, and gets the same levels as from the files themselves.
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "run/level/cLevelIndex.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "run/level/cTeamData.h"
#include "support/LogCapture.h"
#include "support/TestTempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Content and streaming folders of the test's own, put back as they were at the end.
class LevelIndexTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_Content = engine::Application::contentPath();
    m_Streaming = engine::Application::streamingAssetsPath();
  }
  void TearDown() override {
    engine::Application::SetContentPath(m_Content);
    engine::Application::SetStreamingAssetsPath(m_Streaming);
  }
  // Makes the index of the content folder into a fresh streaming folder the game reads.
  cLevelIndex WriteIndex(const cLevelTRVK::TeamResolver& teams) {
    const fs::path streaming = fs::path(TestTempDir("streaming"));
    cLevelIndex index = cLevelIndex::Make(teams);
    fs::create_directories(streaming / "levels");
    std::ofstream(streaming / cLevelIndex::kFile) << index.ToText();
    engine::Application::SetStreamingAssetsPath(streaming.string());
    return index;
  }

  std::string m_Content, m_Streaming;
};

TEST_F(LevelIndexTest, EveryShippedLevelIsIndexedAndReadsBackAsItsFileOnceItsLayoutIsRead) {
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  const auto teams = cTeamData::LoadAll();
  const cLevelTRVK::TeamResolver resolver = [&teams](const std::string& name) { return cTeamData::Find(teams, name); };
  EXPECT_EQ(WriteIndex(resolver).size(), 80u);

  LogCapture log;
  const auto list = cLevelListTRVK::Load(resolver);
  ASSERT_EQ(list->m_Levels.size(), 80u);
  for (const auto& level : list->m_Levels) {
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->m_bLayoutPending) << level->m_Name;
    EXPECT_TRUE(level->m_LevelFeatures.empty()) << level->m_Name;
    EXPECT_TRUE(level->m_OpponentTeam) << level->m_Name;
    level->LoadLayout();
    EXPECT_EQ(level->ToText(), *engine::Resources::ReadText("levels/" + level->m_Name + ".json")) << level->m_Name;
  }
  EXPECT_TRUE(log.empty()) << log.Texts().front();
}

// The index the build made for the game holds every shipped level, or the start reads them whole.
TEST_F(LevelIndexTest, TheBuildsIndexHoldsEveryShippedLevel) {
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  engine::Application::SetStreamingAssetsPath(GAME_STREAMING_DIR);
  const cLevelIndex index = cLevelIndex::Read();
  cLevelIndex::Prefetch();
  EXPECT_EQ(cLevelIndex::Read().ToText(), index.ToText()) << "read early on a thread of its own, the same index";
  for (const std::string& name : cLevelListTRVK::NamesFromText(*engine::Resources::ReadText("levels/LevelList.json")))
    EXPECT_TRUE(index.Fields(name)) << name << " is not in the build's index, or its file changed since the build";
}

// What the index leaves out or passes over is read from the file as before, logged as before.
TEST_F(LevelIndexTest, LevelsThatLogChangedFilesAndBrokenIndexesAreReadWhole) {
  const fs::path content = TestTempDir("content");
  fs::create_directories(content / "levels");
  auto write = [&content](const std::string& name, const std::string& text) {
    std::ofstream(content / "levels" / (name + ".json"), std::ios::trunc) << text;
  };
  const std::string feature = R"({"m_Prefab": "Defender"})";
  write("LevelList", R"({"m_Levels": ["Plain", "Warned", "Broken", "Resized", "Touched"]})");
  write("Plain", R"({"m_nThirdStarScore": 700, "m_LevelFeatures": [)" + feature + "]}");
  write("Warned", R"({"m_eWeatherState": 9, "m_LevelFeatures": [)" + feature + "]}");
  write("Broken", "{ not json");
  write("Resized", R"({"m_nThirdStarScore": 1, "m_LevelFeatures": []})");
  write("Touched", R"({"m_nThirdStarScore": 2, "m_LevelFeatures": []})");
  engine::Application::SetContentPath(content.string());
  const cLevelIndex index = WriteIndex(nullptr);
  EXPECT_TRUE(index.Fields("Plain"));
  EXPECT_FALSE(index.Fields("Warned"));
  EXPECT_FALSE(index.Fields("Broken"));
  // Changed after the index was made: one grows, one keeps its size but is written later.
  write("Resized", R"({"m_nThirdStarScore": 10, "m_LevelFeatures": [)" + feature + "]}");
  const fs::path touched = content / "levels" / "Touched.json";
  const auto before = fs::last_write_time(touched);
  write("Touched", R"({"m_nThirdStarScore": 3, "m_LevelFeatures": []})");
  fs::last_write_time(touched, before + std::chrono::seconds(1));

  LogCapture log;
  const auto list = cLevelListTRVK::Load(nullptr);
  ASSERT_EQ(list->m_Levels.size(), 5u);
  const auto& levels = list->m_Levels;
  EXPECT_TRUE(levels[0]->m_bLayoutPending);
  EXPECT_EQ(levels[0]->m_nThirdStarScore, 700);
  EXPECT_FALSE(levels[1]->m_bLayoutPending);
  EXPECT_EQ(levels[1]->m_LevelFeatures.size(), 1u);
  EXPECT_FALSE(levels[2]);
  EXPECT_FALSE(levels[3]->m_bLayoutPending);
  EXPECT_EQ(levels[3]->m_nThirdStarScore, 10);
  EXPECT_EQ(levels[3]->m_LevelFeatures.size(), 1u);
  EXPECT_EQ(levels[4]->m_nThirdStarScore, 3);
  const std::vector<std::string> logged = log.Texts();
  ASSERT_EQ(logged.size(), 3u);
  EXPECT_NE(logged[0].find("m_eWeatherState"), std::string::npos) << logged[0];
  EXPECT_NE(logged[1].find("level Broken"), std::string::npos) << logged[1];
  EXPECT_NE(logged[2].find("\"Broken\" failed to load"), std::string::npos) << logged[2];

  // An index that is not one is no index.
  for (const char* text : {"", "[]", R"({"levels": []})", R"({"levels": {"Plain": {"fields": {}}}})"})
    EXPECT_FALSE(cLevelIndex::FromText(text).Fields("Plain")) << text;
}

// The layout comes with the first SetLevel, once: what the layout tools change stays.
TEST_F(LevelIndexTest, SetLevelReadsAPendingLayoutOnceAndAFileGoneSinceLeavesItEmpty) {
  const fs::path content = TestTempDir("content");
  fs::create_directories(content / "levels");
  std::ofstream(content / "levels" / "LevelList.json") << R"({"m_Levels": ["Kept", "Gone"]})";
  std::ofstream(content / "levels" / "Kept.json") << R"({"m_LevelFeatures": [{"m_Prefab": "Defender"}], "m_DangerZones": [{}]})";
  std::ofstream(content / "levels" / "Gone.json") << R"({"m_LevelFeatures": [{"m_Prefab": "Defender"}]})";
  engine::Application::SetContentPath(content.string());
  WriteIndex(nullptr);
  const auto list = cLevelListTRVK::Load(nullptr);
  fs::remove(content / "levels" / "Gone.json");

  engine::Engine engine;
  Main::LevelManager.reset();
  auto* object = engine::GameObject::Create("LevelManager");
  object->SetActive(false);
  auto* manager = object->AddComponent<cLevelManager>();
  manager->m_LevelList = list;
  object->SetActive(true);

  ASSERT_TRUE(manager->SetLevel(0));
  EXPECT_EQ(manager->m_currentLevel->m_LevelFeatures.size(), 1u);
  EXPECT_EQ(manager->m_currentLevel->m_DangerZones.size(), 1u);
  manager->m_currentLevel->m_LevelFeatures.clear();
  ASSERT_TRUE(manager->SetLevel(0));
  EXPECT_TRUE(manager->m_currentLevel->m_LevelFeatures.empty());

  LogCapture log;
  ASSERT_TRUE(manager->SetLevel(1));
  EXPECT_TRUE(manager->m_currentLevel->m_LevelFeatures.empty());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log.Texts()[0].find("levels/Gone.json not found"), std::string::npos) << log.Texts()[0];
  Main::LevelManager.reset();
}

}  // namespace
