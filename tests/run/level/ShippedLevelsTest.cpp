#include "engine/Application.h"
#include "engine/Resources.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelValidator.h"
#include "run/level/cTeamData.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ShippedLevels : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    m_Teams = cTeamData::LoadAll();
  }
  cLevelTRVK::TeamResolver Resolver() const {
    return [this](const std::string& name) { return cTeamData::Find(m_Teams, name); };
  }
  cTeamData::TeamList m_Teams;
};

TEST_F(ShippedLevels, EightyLevelsInTheList) {
  auto list = cLevelListTRVK::Load(Resolver());
  ASSERT_EQ(list->m_Levels.size(), 80u);
  EXPECT_EQ(list->ToText(), *engine::Resources::ReadText("levels/LevelList.json"));
}

TEST_F(ShippedLevels, LoadingAndSavingEveryLevelChangesNoByte) {
  auto list = cLevelListTRVK::Load(Resolver());
  for (const auto& level : list->m_Levels) {
    const auto file = engine::Resources::ReadText("levels/" + level->m_Name + ".json");
    ASSERT_TRUE(file) << level->m_Name;
    EXPECT_EQ(level->ToText(), *file) << level->m_Name;
  }
  EXPECT_EQ(cTeamData::ListToText(m_Teams), *engine::Resources::ReadText("teams/Teams.json"));
}

TEST_F(ShippedLevels, EveryLevelPassesTheValidator) {
  cLevelValidator validator;
  int levels = 0;
  const auto problems = validator.ValidateFolder(std::filesystem::path(GAME_CONTENT_DIR) / "levels", &levels);
  EXPECT_EQ(levels, 80);
  for (const auto& problem : problems) ADD_FAILURE() << problem;
}

TEST_F(ShippedLevels, AtLeastEightTeamsWithNames) {
  ASSERT_GE(m_Teams.size(), 8u);
  for (const auto& team : m_Teams) EXPECT_FALSE(team->m_DisplayName.empty());
}

}  // namespace
