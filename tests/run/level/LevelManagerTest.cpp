/*
 * Drives a cLevelManager over a list of three in-memory levels and checks what it selects, refuses
 * and logs. The fixture builds the list and clears the global manager pointer around each test;
 * Manager() then wakes a component that takes the list and registers itself there. Log lines are
 * captured, and cleared just before a step whose messages are counted.
 */
#include "core/Main.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LevelManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A manager that wakes while another is registered gets destroyed, so a leftover pointer would
    // spoil the next test.
    Main::LevelManager.reset();
    m_List = std::make_shared<cLevelListTRVK>();
    for (int i = 0; i < 3; ++i) {
      auto level = std::make_shared<cLevelTRVK>();
      level->m_Name = "L" + std::to_string(i);
      m_List->m_Levels.push_back(level);
    }
    // Only level 1 has another stadium, so a scene name tells which of levels 0 and 1 it was taken
    // from.
    m_List->m_Levels[1]->m_eEnvironmentScene = cLevelManager::LevelSceneEnum::DefaultStadium_Overcast;
  }
  void TearDown() override {
    Main::LevelManager.reset();
  }
  cLevelManager* Manager() {
    // Set up inactive, as a scene builder does, so the fields are there at wake-up.
    auto* object = engine::GameObject::Create("LevelManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<cLevelManager>();
    manager->m_LevelList = m_List;
    // Slot 1 serves the default night stadium and slot 3 the overcast one; the scene name test
    // relies on these positions.
    manager->m_SceneMappings[1].SceneName = "Stadium_Night";
    manager->m_SceneMappings[3].SceneName = "Stadium_Overcast";
    object->SetActive(true);
    return manager;
  }

  // Declared first, so it is built before the list and the log capture and destroyed after them.
  engine::Engine m_Engine;
  std::shared_ptr<cLevelListTRVK> m_List;
  LogCapture m_Log;
};

TEST_F(LevelManagerTest, WakeUpRegistersOnceAndMakesNoLevelCurrent) {
  auto* manager = Manager();
  EXPECT_EQ(Main::LevelManager.get(), manager);
  EXPECT_EQ(manager->m_iLevelCount, 3);
  // The index is already 0 although no level is current, so 0 alone does not mean that level 0 was
  // set.
  EXPECT_EQ(manager->m_iCurrentLevelIndex, 0);
  EXPECT_FALSE(manager->m_currentLevel);

  // The first manager stays registered and the newcomer's object is only marked for destruction,
  // so it can still be read here.
  auto* second = Manager();
  EXPECT_EQ(Main::LevelManager.get(), manager);
  EXPECT_TRUE(second->gameObject().IsDestroying());
}

TEST_F(LevelManagerTest, SetLevelOutsideTheListLogsAndChangesNothing) {
  auto* manager = Manager();
  // Starting from level 1 makes a fall back to index 0 visible.
  manager->SetLevel(1);
  ASSERT_EQ(manager->m_currentLevel, m_List->m_Levels[1]);
  for (int bad : {-1, 3, 99}) {
    m_Log.clear();
    manager->SetLevel(bad);
    EXPECT_EQ(manager->m_iCurrentLevelIndex, 1) << bad;
    EXPECT_EQ(manager->m_currentLevel, m_List->m_Levels[1]) << bad;
    EXPECT_EQ(m_Log.size(), 1u) << bad;
  }
}

TEST_F(LevelManagerTest, ALevelThatFailedToLoadIsRefusedByNameAndNothingChanges) {
  // The broken slot will be null, so the name in the message has to come from this separate list.
  m_List->m_LevelNames = {"L0", "Level_Broken", "L2"};
  m_List->m_Levels[1].reset();
  auto* manager = Manager();
  EXPECT_EQ(manager->m_iLevelCount, 3) << "the broken slot still counts, so later levels keep their numbers";
  ASSERT_TRUE(manager->SetLevel(2));
  m_Log.clear();
  EXPECT_FALSE(manager->SetLevel(1));
  EXPECT_EQ(manager->m_iCurrentLevelIndex, 2);
  EXPECT_EQ(manager->m_currentLevel, m_List->m_Levels[2]);
  ASSERT_EQ(m_Log.size(), 1u);
  EXPECT_EQ(m_Log.lines()[0].text, "[cLevelManager] (SetLevel) level 2 \"Level_Broken\" failed to load and cannot be played");
}

TEST_F(LevelManagerTest, IncrementWrapsAndLogs) {
  auto* manager = Manager();
  // Index 2 is the last of three, so the next step must wrap to 0, which the message counts as
  // level 1.
  manager->SetLevel(2);
  m_Log.clear();
  manager->IncreamentLevelIndex();
  EXPECT_EQ(manager->m_iCurrentLevelIndex, 0);
  ASSERT_FALSE(m_Log.empty());
  EXPECT_EQ(m_Log.lines().back().text, "Level index increamented. Current level is 1 out of 3. (Index: 0)");
}

TEST_F(LevelManagerTest, CharacterSelectAtTheSecondLevel) {
  auto* manager = Manager();
  EXPECT_FALSE(manager->StartCharacterSelect());
  manager->SetLevel(1);
  EXPECT_TRUE(manager->StartCharacterSelect());
}

TEST_F(LevelManagerTest, SceneNameComesFromTheListByIndex) {
  auto* manager = Manager();
  EXPECT_EQ(manager->GetCurrentSceneName(), "Stadium_Night");  // index 0, the default stadium
  manager->SetLevel(1);
  manager->m_currentLevel = m_List->m_Levels[0];  // read from the list, not the current level
  EXPECT_EQ(manager->GetCurrentSceneName(), "Stadium_Overcast");
  // The index is still 1, so the empty name comes from the absent list.
  manager->m_LevelList.reset();
  EXPECT_EQ(manager->GetCurrentSceneName(), "");
}

TEST_F(LevelManagerTest, ChangeMessagesStopAt22) {
  auto* manager = Manager();
  manager->ClearFeatureChangeState();
  // The text stops at 21 line breaks, which the check below counts as 22 lines, and the error
  // count stops at 21 although 30 messages are added.
  for (int i = 0; i < 30; ++i) manager->AddErrorString("m" + std::to_string(i));
  const std::string& text = manager->m_sChangeDescString;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n') + 1, 22);
  EXPECT_EQ(text.substr(0, 6), "m0\nm1\n");
  EXPECT_EQ(manager->m_iNumErrors, 21);
}

TEST_F(LevelManagerTest, OriginalPoseOfAFeature) {
  auto* manager = Manager();
  manager->SetLevel(0);
  auto feature = std::make_shared<cLevelTRVK::sLevelFeature>();
  feature->m_InitialPosition = {1, 2, 3};
  feature->m_InitialScale = {2, 2, 2};
  manager->m_currentLevel->m_LevelFeatures.push_back(feature);
  EXPECT_EQ(manager->GetOriginalPostionOfItem(0), glm::vec3(1, 2, 3));
  EXPECT_EQ(manager->GetOriginalScaleOfItem(0), glm::vec3(2));
  EXPECT_EQ(manager->GetOriginalRotationOfItem(0), glm::quat(1, 0, 0, 0));  // all zero means none
  // The level has one feature, so 5 and -1 are out of range and yield a neutral pose: position 0,
  // identity rotation, scale 1.
  EXPECT_EQ(manager->GetOriginalPostionOfItem(5), glm::vec3(0));
  EXPECT_EQ(manager->GetOriginalRotationOfItem(-1), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(manager->GetOriginalScaleOfItem(5), glm::vec3(1));
}

}  // namespace
