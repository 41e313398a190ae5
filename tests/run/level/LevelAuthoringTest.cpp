/*
 * Builds a level in editor mode, changes the placed objects as a user of the layout tool would,
 * and checks what the change check reports, what a reset restores and what a save writes to the
 * feature list. An object's index ties it to its feature, and -1 marks an object that has none
 * yet. Build comes first, since the other operations compare placed objects with the features they
 * were built from. Deleted objects go when a frame ends, so the tests step a frame between
 * deleting and checking.
 */
#include "support/LevelFixture.h"
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "run/field/cEditableObstacle.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTemplates.h"
#include "run/field/cObstacleHolder.h"
#include "run/level/cTeamData.h"
#include "run/field/cTriangluator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Type = cEditableObstacle::ObjectType;

// The layout tool's operations on a level built headless, as the tool runs them.
class LevelAuthoringTest : public run_test::LevelFixture {
protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // Has to follow the base set-up, which provides m_Manager, and come before the first Build,
    // which then runs through in one call.
    m_Manager->m_bEditorMode = true;
  }

  // Builds in the tool's way (no frame waits) and lets the old build go.
  void Build() {
    m_Manager->StartRoutine(m_Manager->CreateLevelFeatures());
    m_Engine.Frame(1.0f / 60.0f);
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    std::string text = m_Manager->m_sChangeDescString;
    // Each pass takes the text up to the first line break and erases it together with the break;
    // the rest is pushed last. A text of two lines gives two entries, and an empty text gives one
    // empty entry, so the result itself is never empty.
    for (size_t at = 0; (at = text.find('\n')) != std::string::npos; text.erase(0, at + 1)) out.push_back(text.substr(0, at));
    out.push_back(text);
    return out;
  }
};

TEST_F(LevelAuthoringTest, AFreshBuildIsUpToDate) {
  // Four zeros are not a valid rotation, yet the holder built from them must still compare as
  // unchanged.
  Add("ObstacleHolder", {}, Type::Holder)->m_InitialRotation = glm::quat(0, 0, 0, 0);
  Add("PointsZone_100", {1, 0, 2}, Type::Object, 0);
  AddDangerArea({3, 0, 4});
  Build();
  m_Manager->CheckIfLevelFeaturesAltered();
  EXPECT_FALSE(m_Manager->m_LevelFeaturesAltered);
  EXPECT_EQ(m_Manager->m_sChangeDescString, "All up to date");
  EXPECT_EQ(m_Manager->m_iNumErrors, 0);
}

TEST_F(LevelAuthoringTest, MovesUnderOneHundredthAreNotReported) {
  Add("PointsZone_100", {1, 0, 2});
  Build();
  struct Case {
    float by;
    bool reported;
  };
  // Both moves start from the feature's x of 1, as SetPosition doesn't add up: 1.005 is within the
  // hundredth and stays silent, 1.02 is past it and is reported.
  for (const Case& c : {Case{0.005f, false}, Case{0.02f, true}}) {
    PlacedAt(0)->transform().SetPosition(glm::vec3(1 + c.by, 0, 2));
    m_Manager->CheckIfLevelFeaturesAltered();
    EXPECT_EQ(m_Manager->m_LevelFeaturesAltered, c.reported) << c.by;
    if (c.reported) {
      EXPECT_EQ(m_Manager->m_sChangeDescString, "Object has been moved: <b>PointsZone_100</b>");
    }
  }
}

TEST_F(LevelAuthoringTest, EachKindOfChangeHasItsMessage) {
  Add("ObstacleHolder", {}, Type::Holder);
  Add("PointsZone_100", {1, 0, 2}, Type::Object, 0);
  Add("PointsZone_200", {5, 0, 2});
  Add("PointsZone_500", {9, 0, 2});
  AddDangerArea({3, 0, 4});
  AddDangerArea({3, 0, 14});
  Build();
  PlacedAt(1)->transform().SetRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
  PlacedAt(1)->transform().SetLocalScale({2, 2, 2});
  PlacedAt(2)->transform().SetParent(&PlacedAt(0)->transform());
  // The test calls the callback itself, so the report doesn't depend on SetParent sending it.
  PlacedAt(2)->OnTransformParentChanged();
  engine::Destroy(&PlacedAt(3)->gameObject());
  m_Engine.Frame(1.0f / 60.0f);
  // The -1 gives the object no feature, which is how the check knows it as new.
  m_Manager->CreatePrefab(cLevelTemplates::Find("MultiplierZone"), -1, "", {}, glm::quat(1, 0, 0, 0), glm::vec3(1),
                          nullptr, "", -1, -1, -1, -1, {});
  auto areas = m_Manager->GetContainerObject()->GetComponentsInChildren<cTriangluator>(true);
  engine::Destroy(&areas[1]->gameObject());
  m_Engine.Frame(1.0f / 60.0f);

  m_Manager->CheckIfLevelFeaturesAltered();
  EXPECT_TRUE(m_Manager->m_LevelFeaturesAltered);
  // Texts and order both count: changed objects first, one message for each change, then the new
  // object, the missing one, and the danger areas last. PointsZone_100 was turned and scaled, so
  // it appears twice.
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Object has been rotated: <b>PointsZone_100</b>",
                            "Object has been scaled: <b>PointsZone_100</b>",
                            "Object has bee reparented: <b>PointsZone_200</b>",
                            "New object has been detected in the container: <b>MultiplierZone</b>",
                            "Object has been removed if you save now it will be lost <color=red><b>forever</b></color>",
                            "Danger Area has been removed if you save now it will be lost forever",
                        }));
}

TEST_F(LevelAuthoringTest, AMovedDangerAreaEndsTheCheck) {
  AddDangerArea({3, 0, 4});
  AddDangerArea({3, 0, 14});
  Build();
  auto areas = m_Manager->GetContainerObject()->GetComponentsInChildren<cTriangluator>(true);
  // Area 0 is moved and area 1 deleted, but only the move is reported: the check stops at the
  // first moved area, and the missing one goes unmentioned.
  areas[0]->transform().SetPosition({0, 0, 0});
  engine::Destroy(&areas[1]->gameObject());
  m_Engine.Frame(1.0f / 60.0f);
  m_Manager->CheckIfLevelFeaturesAltered();
  EXPECT_EQ(m_Manager->m_sChangeDescString, "Danger Area has been moved");
}

TEST_F(LevelAuthoringTest, ThirtyChangesLeaveTwentyTwoMessages) {
  for (int i = 0; i < 30; ++i) Add("PointsZone_100", {static_cast<float>(i), 0, 0});
  Build();
  for (cEditableObstacle* placed : Placed()) placed->transform().Translate({0, 0, 1});
  m_Manager->CheckIfLevelFeaturesAltered();
  // Reporting is capped: of 30 moves the error count stops at 21, and the text has one line more
  // than that count.
  EXPECT_EQ(Messages().size(), 22u);
  EXPECT_EQ(m_Manager->m_iNumErrors, 21);
}

TEST_F(LevelAuthoringTest, ResetPutsEverythingBack) {
  // A scale other than 1 shows that the reset reads the feature and doesn't just put back a
  // default.
  Add("PointsZone_100", {1, 0, 2})->m_InitialScale = {1, 2, 1};
  AddDangerArea({3, 0, 4});
  Build();
  PlacedAt(0)->transform().SetPosition({7, 7, 7});
  PlacedAt(0)->transform().SetLocalScale({3, 3, 3});
  auto* area = m_Manager->GetContainerObject()->GetComponentInChildren<cTriangluator>(true);
  area->transform().SetPosition({0, 0, 0});
  // The area pointer is used again after this call, so the reset must move the existing objects
  // and not rebuild them.
  m_Manager->ResetAllLevelFeatures();
  EXPECT_EQ(PlacedAt(0)->transform().position(), glm::vec3(1, 0, 2));
  EXPECT_EQ(PlacedAt(0)->transform().localScale(), glm::vec3(1, 2, 1));
  EXPECT_EQ(area->transform().position(), glm::vec3(3, 0, 4));
  m_Manager->CheckIfLevelFeaturesAltered();
  EXPECT_EQ(m_Manager->m_sChangeDescString, "All up to date");
}

TEST_F(LevelAuthoringTest, SavingAfterDeletingTwoObjectsRemovesExactlyTheirFeatures) {
  // The z position is the number of features so far, 0 to 4, so no two objects share a place.
  for (const char* name : {"PointsZone_100", "PointsZone_200", "PointsZone_500", "PointsZone_1000", "MultiplierZone"})
    Add(name, {0, 0, static_cast<float>(m_Level->m_LevelFeatures.size())});
  Build();
  // Indexes 1 and 3 are removed together. Once feature 1 is erased the later ones move down, so
  // erasing position 3 next would take MultiplierZone instead of PointsZone_1000. The save has to
  // allow for that shift.
  engine::Destroy(&PlacedAt(1)->gameObject());
  engine::Destroy(&PlacedAt(3)->gameObject());
  m_Engine.Frame(1.0f / 60.0f);
  m_Manager->SaveAllLevelFeatures();
  std::vector<std::string> left;
  for (const auto& feature : m_Level->m_LevelFeatures) left.push_back(feature->m_Prefab);
  EXPECT_EQ(left, (std::vector<std::string>{"PointsZone_100", "PointsZone_500", "MultiplierZone"}));
  // The rebuild gives the objects their new indexes.
  m_Engine.Frame(1.0f / 60.0f);
  // MultiplierZone had index 4 and has 2 after the save, because two features before it are gone.
  ASSERT_NE(PlacedAt(2), nullptr);
  EXPECT_EQ(PlacedAt(2)->m_PrefabName, "MultiplierZone");
}

TEST_F(LevelAuthoringTest, SavingAHandPlacedObjectAddsItsFeatureUnderItsHolder) {
  Add("ObstacleHolder", {}, Type::Holder);
  Add("ObstacleHolder", {}, Type::Holder);
  Build();
  engine::GameObject* placed = m_Manager->CreatePrefab(cLevelTemplates::Find("PointsZone_500"), -1, "", {4, 0, 6},
                                                       glm::quat(1, 0, 0, 0), glm::vec3(1), &PlacedAt(1)->transform(),
                                                       "", -1, -1, -1, -1, {});
  // With -1 the save appends a feature; with a valid index it would write to the feature already
  // there.
  placed->GetComponent<cEditableObstacle>()->SetIndex(-1);
  m_Manager->SaveAllLevelFeatures();
  ASSERT_EQ(m_Level->m_LevelFeatures.size(), 3u);
  const Feature& added = *m_Level->m_LevelFeatures[2];
  EXPECT_EQ(added.m_Prefab, "PointsZone_500");
  EXPECT_EQ(added.m_InitialPosition, glm::vec3(4, 0, 6));
  // The object hangs under the second holder, which is number 1 as holders count from 0.
  EXPECT_EQ(added.m_iParentHolderIndex, 1);
}

TEST_F(LevelAuthoringTest, SavingAnObjectOfNoKnownTemplateLogsAndAddsNothing) {
  Add("PointsZone_100", {});
  Build();
  engine::GameObject* stray = m_Manager->CreatePrefab(cLevelTemplates::Find("PointsZone_100"), -1, "", {}, glm::quat(1, 0, 0, 0),
                                                      glm::vec3(1), nullptr, "", -1, -1, -1, -1, {});
  // The template is looked up by m_PrefabName but the message gives the object's name, so the two
  // are set to different values.
  stray->SetName("Stray");
  stray->GetComponent<cEditableObstacle>()->m_PrefabName = "NoSuchThing";
  m_Manager->SaveAllLevelFeatures();
  EXPECT_EQ(m_Level->m_LevelFeatures.size(), 1u);
  EXPECT_EQ(m_Log.Texts(engine::LogLevel::Error), std::vector<std::string>{"failed to find the prefab for the new item under the container this "
                                               "should not happen (ItemName: Stray"});
}

TEST_F(LevelAuthoringTest, SaveOneWritesOnlyThatObjectsPose) {
  Add("PointsZone_100", {1, 0, 2});
  Add("PointsZone_100", {5, 0, 2});
  Build();
  PlacedAt(0)->transform().SetPosition({2, 0, 3});
  // This move is left unsaved on purpose: feature 1 must keep its old x of 5 and z of 2.
  PlacedAt(1)->transform().SetPosition({6, 0, 3});
  m_Manager->SaveLevelFeatures(*PlacedAt(0));
  EXPECT_EQ(m_Level->m_LevelFeatures[0]->m_InitialPosition, glm::vec3(2, 0, 3));
  EXPECT_EQ(m_Level->m_LevelFeatures[1]->m_InitialPosition, glm::vec3(5, 0, 2));
}

TEST_F(LevelAuthoringTest, MarkersGoAlongEveryOutlineEdgeAndSaveAsFeatures) {
  AddDangerArea({10, 0, 20});
  Build();
  m_Manager->CreateAllDangerZoneMarkers();
  int edges = 0, corners = 0;
  for (cEditableObstacle* marker : Placed()) {
    // New markers have no feature until a save, and they sit under the edge container like the
    // markers a build places.
    EXPECT_EQ(marker->Index(), -1);
    EXPECT_EQ(marker->transform().parent(), &m_Manager->m_EdgeContainer->transform());
    edges += marker->gameObject().CompareTag("DangerAreaEdge") ? 1 : 0;
    corners += marker->gameObject().CompareTag("DangerAreaCorner") ? 1 : 0;
  }
  EXPECT_EQ(edges, 4);
  EXPECT_EQ(corners, 4);
  // The first edge runs from corner 0 along +x: 6 long, turned to lie along it, at its middle.
  const engine::Transform& first = Placed()[0]->transform();
  // The edge starts at x 10 and is 6 long, so its middle is at 10 + 6 / 2 = 13. The tolerance of
  // 0.001 is wider than the 0.0005 in the expected value.
  EXPECT_NEAR(first.position().x, 13.0005f, 1e-3f);
  EXPECT_NEAR(first.position().z, 20.0f, 1e-3f);
  EXPECT_EQ(first.position().y, 0.5f);
  EXPECT_NEAR(first.localScale().x, 6.0f, 1e-3f);
  // A quaternion and its negative are the same rotation, so the absolute dot product is what must
  // be 1.
  EXPECT_NEAR(glm::abs(glm::dot(first.rotation(), glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)))), 1.0f, 1e-4f);

  // Replacing them gives the same count, and a save turns them into features.
  m_Manager->CreateAllDangerZoneMarkers();
  // The replaced markers are there until the frame ends; a count before that could find both sets.
  m_Engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(Placed().size(), 8u);
  // The level has a danger area but no features of its own, so all 8 features come from the
  // markers.
  m_Manager->SaveAllLevelFeatures();
  EXPECT_EQ(m_Level->m_LevelFeatures.size(), 8u);
}

// The save numbers as the builder reads: the falling dummy from 1, holders in the
// order their features stand in the list, whatever order the hierarchy shows them in.
TEST_F(LevelAuthoringTest, SaveKeepsTheBuildersNumbering) {
  Add("ObstacleHolder", {}, Type::Holder);
  Add("ObstacleHolder", {}, Type::Holder);
  Add("PointsZone_100", {1, 0, 0}, Type::Object, 0);
  Add("PointsZone_100", {2, 0, 0}, Type::Object, 1);
  auto row = Add("TackleDummies", {0, 0, 10});
  row->m_iGenericInt = 4;
  row->m_iGenericInt3 = 3;
  Build();
  // Puts the second holder first in the hierarchy. A save that numbered holders by sibling order
  // would now swap 0 and 1 in the two checks below.
  PlacedAt(1)->transform().SetAsFirstSibling();
  m_Manager->SaveAllLevelFeatures();
  EXPECT_EQ(m_Level->m_LevelFeatures[2]->m_iParentHolderIndex, 0);
  EXPECT_EQ(m_Level->m_LevelFeatures[3]->m_iParentHolderIndex, 1);
  // The built row counts its falling dummy from 0 and so holds 2 for the feature's 3; the save has
  // to add the 1 back.
  EXPECT_EQ(m_Level->m_LevelFeatures[4]->m_iGenericInt3, 3);
  EXPECT_EQ(m_Level->m_LevelFeatures[4]->m_iGenericInt, 4);
}

// Every shipped level, built and saved straight back, writes its file unchanged:
// the save numbers holders and the falling dummy as the builder reads them.
TEST_F(LevelAuthoringTest, SavingEveryShippedLevelAfterBuildingItChangesNoByte) {
  auto teams = cTeamData::LoadAll();
  // The list gets each team by name through this callback, so the teams are loaded first.
  auto list = cLevelListTRVK::Load([&teams](const std::string& name) { return cTeamData::Find(teams, name); });
  ASSERT_EQ(list->m_Levels.size(), 80u);
  m_Manager->m_LevelList = list;
  m_Manager->m_iLevelCount = 80;
  for (int i = 0; i < 80; ++i) {
    m_Manager->SetLevel(i);
    const auto& level = list->m_Levels[static_cast<size_t>(i)];
    Build();
    m_Manager->CheckIfLevelFeaturesAltered();
    EXPECT_EQ(m_Manager->m_sChangeDescString, "All up to date") << level->m_Name;
    m_Manager->SaveAllLevelFeatures();
    // Compares the raw text, so key order, spacing and the way numbers are written all count, not
    // just the values.
    EXPECT_EQ(level->ToText(), *engine::Resources::ReadText("levels/" + level->m_Name + ".json")) << level->m_Name;
  }
  EXPECT_EQ(m_Log.Texts(engine::LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
