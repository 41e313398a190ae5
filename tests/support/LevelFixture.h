/*
 * SetUp wires a level manager to a list of one empty level and selects it. Tests then fill that
 * level with Add and AddDangerArea, start the build themselves, and read what was placed with
 * Placed or PlacedAt. The level is shared between the list and m_Level, so additions made after
 * SetUp still reach the manager's list.
 */
#pragma once
// A level service with one empty level of our own, the career's templates, and the
// error lines logged; suites add features and build it their way.
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "presentation/quality/cQualityManager.h"
#include "run/field/cEditableObstacle.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTemplates.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace run_test {

class LevelFixture : public ::testing::Test {
protected:
  using Feature = cLevelTRVK::sLevelFeature;
  using Type = cEditableObstacle::ObjectType;

  void SetUp() override {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    // A handle left by an earlier test has to go first, since the level service refuses a second
    // manager.
    Main::LevelManager.reset();
    Main::QualityManager.reset();
    auto* object = engine::GameObject::Create("LevelManager");
    object->SetActive(false);  // wired up before it wakes
    m_Manager = object->AddComponent<cLevelManager>();
    cLevelTemplates::SetupLevelManager(*m_Manager, false);
    m_Level = std::make_shared<cLevelTRVK>();
    // The list and its level must be in place before SetActive(true) below, and SetLevel(0) needs
    // an entry at index 0.
    m_Manager->m_LevelList = std::make_shared<cLevelListTRVK>();
    m_Manager->m_LevelList->m_Levels.push_back(m_Level);
    object->SetActive(true);
    m_Manager->SetLevel(0);
    // Defenders dress themselves as they start.
    auto* characters = engine::GameObject::Create("CharacterCreationManager");
    // Held inactive for the same reason as the level manager: the content is set before the
    // component wakes.
    characters->SetActive(false);
    characters->AddComponent<cCharacterCreationManager>()->UseShippedContent();
    characters->SetActive(true);
  }
  void TearDown() override {
    Main::LevelManager.reset();
    Main::QualityManager.reset();
  }

  // Appends a feature and returns the same shared object the level holds, so a test can still
  // change its other fields before building. The -1 defaults mean no holder and no connected
  // feature.
  std::shared_ptr<Feature> Add(const std::string& prefab, glm::vec3 at = glm::vec3(0.0f), Type type = Type::Object,
                               int holder = -1, int connected = -1) {
    auto feature = std::make_shared<Feature>();
    feature->m_Prefab = prefab;
    feature->m_InitialPosition = at;
    feature->m_objectType = type;
    feature->m_iParentHolderIndex = holder;
    feature->m_iConnectedIndex = connected;
    m_Level->m_LevelFeatures.push_back(feature);
    return feature;
  }
  // A 6 x 4 danger area with its first corner at `at`.
  void AddDangerArea(glm::vec3 at) {
    auto zone = std::make_shared<cLevelTRVK::cDangerZone>();
    zone->vCreatePostion = at;
    // The corners are offsets from the creation position and go round the rectangle in order, not
    // diagonally.
    zone->vPos0 = {0, 0};
    zone->vPos1 = {6, 0};
    zone->vPos2 = {6, 4};
    zone->vPos3 = {0, 4};
    m_Level->m_DangerZones.push_back(zone);
  }
  std::vector<cEditableObstacle*> Placed() {
    return m_Manager->GetContainerObject()->GetComponentsInChildren<cEditableObstacle>(true);
  }
  // Searches the container afresh on each call, so it follows a rebuild; null when no placed
  // obstacle has that index.
  cEditableObstacle* PlacedAt(int index) {
    for (cEditableObstacle* placed : Placed())
      if (placed->Index() == index) return placed;
    return nullptr;
  }

  engine::Engine m_Engine;
  cLevelManager* m_Manager = nullptr;
  std::shared_ptr<cLevelTRVK> m_Level;
  // Declared after the engine, so it is destroyed first: lines logged while the engine shuts down
  // are not captured.
  LogCapture m_Log;
};

}  // namespace run_test
