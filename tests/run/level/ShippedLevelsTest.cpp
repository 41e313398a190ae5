/*
 * Checks the shipped game content itself: the level list, the levels, the teams and the league
 * tables. The fixture points the engine at the content folder and loads the teams once per test;
 * levels then get their opponents by name from that one list. Text is compared with the files byte
 * for byte, so a change to either the format or the data shows up here.
 */
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTemplates.h"
#include "run/level/cLevelValidator.h"
#include "run/level/cTeamData.h"
#include "ui/frontend/cLeaderboardLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

class ShippedLevels : public ::testing::Test {
protected:
  void SetUp() override {
    // The path comes first, because loading the teams takes no path of its own and reads from the
    // content folder.
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    m_Teams = cTeamData::LoadAll();
  }
  cLevelTRVK::TeamResolver Resolver() const {
    // The lambda captures this fixture, so a resolver must not be used after the test has ended.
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
    // An ASSERT, because the next line dereferences the text and a file that could not be read has
    // none.
    ASSERT_TRUE(file) << level->m_Name;
    EXPECT_EQ(level->ToText(), *file) << level->m_Name;
  }
  EXPECT_EQ(cTeamData::ListToText(m_Teams), *engine::Resources::ReadText("teams/Teams.json"));
}

TEST_F(ShippedLevels, EveryLevelPassesTheValidator) {
  cLevelValidator validator;
  int levels = 0;
  const auto problems = validator.ValidateFolder(std::filesystem::path(GAME_CONTENT_DIR) / "levels", &levels);
  // The count guards against an empty pass: a folder with no levels would report no problems
  // either.
  EXPECT_EQ(levels, 80);
  for (const auto& problem : problems) ADD_FAILURE() << problem;
}

// The game hands the level service the appearance builder's teams, so the teams file is
// read once: every level's opponent is one of those very teams.
TEST_F(ShippedLevels, TheLevelServiceTakesTheOpponentsFromTheTeamsItIsGiven) {
  engine::Engine engine;
  auto* object = engine::GameObject::Create("LevelManager");
  object->SetActive(false);
  auto* manager = object->AddComponent<cLevelManager>();
  // The list is copied here, but its elements are pointers, so the manager's copy still refers to
  // the same teams.
  cLevelTemplates::SetupLevelManager(*manager, true, std::make_shared<const cTeamData::TeamList>(m_Teams));
  ASSERT_TRUE(manager->m_LevelList);
  ASSERT_EQ(manager->m_LevelList->m_Levels.size(), 80u);
  for (const auto& level : manager->m_LevelList->m_Levels) {
    ASSERT_TRUE(level && level->m_OpponentTeam);
    // Compares pointers, not names: an equal team read from the file a second time would fail.
    EXPECT_NE(std::find(m_Teams.begin(), m_Teams.end(), level->m_OpponentTeam), m_Teams.end()) << level->m_Name;
  }
}

TEST_F(ShippedLevels, AtLeastEightTeamsWithNames) {
  ASSERT_GE(m_Teams.size(), 8u);
  for (const auto& team : m_Teams) EXPECT_FALSE(team->m_DisplayName.empty());
}

// The league table page has no button: the result dialogue over it is the way on, so a level
// that shows one must have one, and the table it names must load with the player in it.
TEST_F(ShippedLevels, EveryLeagueTableComesWithAResultDialogueAndLoadsWithThePlayerInIt) {
  auto list = cLevelListTRVK::Load(Resolver());
  int tables = 0;
  for (const auto& level : list->m_Levels) {
    if (!level->m_bShowLeaderboard) {
      EXPECT_TRUE(level->m_LeaderboardLayout.empty()) << level->m_Name << " names a table it never shows";
      continue;
    }
    ++tables;
    EXPECT_FALSE(level->m_ResultDialogue.empty()) << level->m_Name;
    const auto table = cLeaderboardLayout::Load(level->m_LeaderboardLayout);
    ASSERT_TRUE(table) << level->m_Name;
    // Exactly one entry may be the player's; none and two both fail.
    EXPECT_EQ(std::count_if(table->m_Entries.begin(), table->m_Entries.end(), [](const auto& e) { return e.m_bIsPlayer; }), 1)
        << level->m_Name;
  }
  EXPECT_EQ(tables, 8) << "one per season of ten levels";
}

}  // namespace
