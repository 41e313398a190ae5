/*
 * Builds levels from small feature lists and checks what comes out: hierarchy, poses, settings,
 * connectors, danger areas, weather and the tutorial camera. The build is a routine spread over
 * frames, so Build steps the engine until IsCreatingLevel is false, and only then do tests look up
 * placed objects. Everything hangs under one container, with an edge container inside it for
 * markers and danger areas; a rebuild replaces the whole container. A separate test walks the
 * level catalogue and tries out each template it names.
 */
#include "support/LevelFixture.h"
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Shader.h"
#include "presentation/camera/cFTUECamera.h"
#include "presentation/quality/cQualityManager.h"
#include "run/field/cDangerZone.h"
#include "run/field/cEditableObstacle.h"
#include "engine/render/LineRenderer.h"
#include "run/defenders/cEnemyAI.h"
#include "run/defenders/cEnemyAttackData.h"
#include "run/field/cGroupConnector.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTemplates.h"
#include "run/field/cMovingDummy.h"
#include "run/field/cObstacleHolder.h"
#include "run/field/cTackleDummies.h"
#include "run/field/cTimeFlag.h"
#include "run/field/cTriangluator.h"
#include "run/field/cSurgeModePickup.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Type = cEditableObstacle::ObjectType;
using Quality = cQualityManager::eQuality;

class LevelBuilderTest : public run_test::LevelFixture {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // A build as the run set-up starts it: two end-of-frame waits, then all at once.
  void Build() {
    m_Manager->StartRoutine(m_Manager->CreateLevelFeatures());
    for (int i = 0; i < 3 && m_Manager->IsCreatingLevel(); ++i) m_Engine.Frame(kFrame);
    // A failed ASSERT returns from this helper only, so the calling test would still run on after
    // the failure.
    ASSERT_FALSE(m_Manager->IsCreatingLevel());
  }
  // Null before the first build and again once a cleanup has taken effect.
  engine::GameObject* Container() { return m_Manager->GetContainerObject(); }
  int CountTagged(const std::string& tag) {
    int count = 0;
    for (cEditableObstacle* placed : Placed()) count += placed->gameObject().CompareTag(tag) ? 1 : 0;
    return count;
  }
};

TEST_F(LevelBuilderTest, AnEmptyLevelBuildsItsTwoContainersAfterTwoFrames) {
  m_Manager->StartRoutine(m_Manager->CreateLevelFeatures());
  // The flag is up as soon as the routine starts, before any frame has run, so a caller can wait
  // on it straight away.
  EXPECT_TRUE(m_Manager->IsCreatingLevel());
  m_Engine.Frame(kFrame);
  EXPECT_TRUE(m_Manager->IsCreatingLevel());
  m_Engine.Frame(kFrame);
  EXPECT_FALSE(m_Manager->IsCreatingLevel());

  engine::GameObject* container = Container();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->name(), "ContainerObject");
  EXPECT_EQ(container->transform().parent(), &m_Manager->transform());
  // The edge container is made even when the level has no features, so code that adds markers can
  // count on it.
  ASSERT_EQ(container->transform().childCount(), 1);
  EXPECT_EQ(container->transform().GetChild(0)->gameObject().name(), "EdgeContainerObject");
  EXPECT_EQ(container->transform().GetChild(0)->childCount(), 0);
  EXPECT_EQ(m_Manager->m_EdgeContainer.get(), &container->transform().GetChild(0)->gameObject());
}

TEST_F(LevelBuilderTest, ARebuildReplacesTheOldContainer) {
  Add("PointsZone_100", {1, 0, 2});
  Build();
  // A handle, not a plain pointer: it turns false when the object is destroyed, so it can still be
  // tested after the rebuild.
  engine::Handle<engine::GameObject> first = Container();
  Build();
  EXPECT_FALSE(first);
  EXPECT_EQ(m_Manager->transform().childCount(), 1);
  EXPECT_EQ(Placed().size(), 1u);
}

TEST_F(LevelBuilderTest, FeaturesTakeTheirPoseIndexAndGenericValues) {
  // The generic values mean something different for each kind. For a row, the first int is the
  // number of dummies, the third is the one that falls, counted from 1, and the vector is the
  // trigger padding.
  auto row = Add("TackleDummies", {2, 0, -10});
  row->m_iGenericInt = 4;
  row->m_iGenericInt3 = 2;
  row->m_iGenericVector = {0, 0, 0.5f};
  auto mover = Add("MovingDummy", {-4, 0, 5});
  mover->m_iGenericFloat = 3.5f;
  mover->m_iGenericFloat2 = 1.25f;
  auto flag = Add("TimeFlag", {0, 0, 20});
  // The second float is the bonus time in seconds for a flag, while for the moving dummy above it
  // is the movement offset.
  flag->m_iGenericFloat2 = 4.0f;
  flag->m_InitialScale = {2, 1, 1};
  auto defender = Add("Defender", {3, 0, 30});
  // For a defender this string names the attack data to load.
  defender->m_ConfigurationData = "EnemyAttack_TackleLow";
  Build();

  auto* rowObject = PlacedAt(0)->GetComponent<cTackleDummies>();
  EXPECT_EQ(rowObject->m_NumDummies, 4);
  EXPECT_EQ(rowObject->m_DummyToFall, 1);  // counted from 0 in the row
  EXPECT_EQ(rowObject->m_TriggerAreaPadding, glm::vec3(0, 0, 0.5f));
  EXPECT_EQ(PlacedAt(0)->transform().position(), glm::vec3(2, 0, -10));
  EXPECT_EQ(PlacedAt(1)->GetComponent<cMovingDummy>()->m_fMovementSpeed, 3.5f);
  EXPECT_EQ(PlacedAt(1)->GetComponent<cMovingDummy>()->m_fMovementOffset, 1.25f);
  // The flag's component is looked for in the children too, unlike the row's and the mover's,
  // which sit on the placed object itself.
  EXPECT_EQ(PlacedAt(2)->GetComponentInChildren<cTimeFlag>()->m_BonusTimeInSeconds, 4.0f);
  EXPECT_EQ(PlacedAt(2)->transform().localScale(), glm::vec3(2, 1, 1));
  auto* ai = PlacedAt(3)->GetComponentInChildren<cEnemyAI>();
  ASSERT_TRUE(ai->m_AttackData);
  EXPECT_EQ(ai->m_AttackData->m_AttackTypes, cEnemyAttackData::AttackType::TackleLow);
  // The defender's start position must be where it was placed, not the origin it may have been
  // created at.
  EXPECT_EQ(ai->m_vStartPos, glm::vec3(3, 0, 30));
  for (cEditableObstacle* placed : Placed()) EXPECT_EQ(placed->LevelManager(), m_Manager);
}

TEST_F(LevelBuilderTest, UnsetGenericValuesLeaveTheKindsOwnValues) {
  Add("TackleDummies");
  Add("MovingDummy");
  Build();
  // Compared with a freshly made component, so this check follows the class if its default
  // changes. The speed below is a fixed number and has to be changed by hand.
  EXPECT_EQ(PlacedAt(0)->GetComponent<cTackleDummies>()->m_NumDummies, cTackleDummies().m_NumDummies);
  EXPECT_EQ(PlacedAt(1)->GetComponent<cMovingDummy>()->m_fMovementSpeed, 5.0f);
}

TEST_F(LevelBuilderTest, GroupedObjectsGoUnderTheirHolderAndAMissingHolderMeansTheContainer) {
  Add("ObstacleHolder", {}, Type::Holder);
  Add("PointsZone_100", {1, 0, 0}, Type::Object, 0);
  Add("PointsZone_100", {2, 0, 0}, Type::Object, 1);  // only one holder exists
  Build();
  cEditableObstacle* holder = PlacedAt(0);
  ASSERT_NE(holder->GetComponent<cObstacleHolder>(), nullptr);
  EXPECT_EQ(holder->GetComponent<cObstacleHolder>()->m_iHolderIndex, 0);
  EXPECT_EQ(PlacedAt(1)->transform().parent(), &holder->transform());
  EXPECT_EQ(PlacedAt(1)->m_iParentIndex, 0);
  EXPECT_TRUE(holder->GetComponent<cObstacleHolder>()->bDrawLines);
  EXPECT_EQ(PlacedAt(2)->transform().parent(), &Container()->transform());
  // The object records the parent it really got, so this is -1 although its feature asks for
  // holder 1.
  EXPECT_EQ(PlacedAt(2)->m_iParentIndex, -1);
  // The list of holders serves only the build, which leaves it empty when it is done.
  EXPECT_TRUE(m_Manager->m_ObjectHolders.empty());
}

TEST_F(LevelBuilderTest, ConnectorsJoinPartnersEachWayAndLiveInTheHolder) {
  Add("ObstacleHolder", {}, Type::Holder);
  // The last argument is the partner's feature index. Features 1 and 2 name each other, which
  // gives two connectors, one each way; the two features after them name no usable partner and
  // give none.
  Add("PointsZone_100", {-4, 0, 0}, Type::Object, 0, 2);
  Add("PointsZone_100", {4, 0, 0}, Type::Object, 0, 1);
  Add("PointsZone_100", {0, 0, 9}, Type::Object, -1, 0);  // the holder has no identity partner
  Add("PointsZone_100", {0, 0, 9}, Type::Object, -1, 42);  // no such feature
  Build();
  auto connectors = Container()->GetComponentsInChildren<cGroupConnector>(true);
  ASSERT_EQ(connectors.size(), 2u);
  for (cGroupConnector* connector : connectors)
    EXPECT_EQ(connector->transform().parent(), &PlacedAt(0)->transform());
  auto* line = connectors[0]->GetComponent<engine::LineRenderer>();
  ASSERT_EQ(line->positionCount(), 2);
  // The first connector's line runs from feature 1 to its partner, feature 2.
  EXPECT_EQ(line->GetPosition(0), glm::vec3(-4, 0, 0));
  EXPECT_EQ(line->GetPosition(1), glm::vec3(4, 0, 0));
}

TEST_F(LevelBuilderTest, CornerMarkersNeedHighQuality) {
  Add(cLevelTemplates::kDangerAreaEdgeMarker);
  Add(cLevelTemplates::kDangerAreaCornerMarker);
  auto* quality = engine::GameObject::Create("QualityManager")->AddComponent<cQualityManager>();
  struct Case {
    Quality quality;
    int corners;
  };
  for (const Case& c : {Case{Quality::LOW, 0}, Case{Quality::MEDIUM, 0}, Case{Quality::HIGH, 1}}) {
    // Quality is taken into account while building, so it is set first and the level is built
    // again for each case.
    quality->m_CurrentQuality = c.quality;
    Build();
    EXPECT_EQ(CountTagged("DangerAreaCorner"), c.corners) << static_cast<int>(c.quality);
    EXPECT_EQ(CountTagged("DangerAreaEdge"), 1) << static_cast<int>(c.quality);
    // Holds for edge and corner markers alike: the edge container is their parent, not the main
    // container.
    for (cEditableObstacle* marker : Placed())
      EXPECT_EQ(marker->transform().parent(), &m_Manager->m_EdgeContainer->transform());
  }
}

TEST_F(LevelBuilderTest, DangerAreasAreNamedByRecordAndBuiltAsTriggers) {
  AddDangerArea({-5, 0, 10});
  AddDangerArea({5, 0, 20});
  Build();
  auto areas = Container()->GetComponentsInChildren<cTriangluator>(true);
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0]->name(), "DangerArea_0");
  EXPECT_EQ(areas[1]->name(), "DangerArea_1");
  for (size_t i = 0; i < areas.size(); ++i) {
    EXPECT_EQ(areas[i]->transform().parent(), &m_Manager->m_EdgeContainer->transform());
    EXPECT_EQ(areas[i]->transform().position(), m_Level->m_DangerZones[i]->vCreatePostion);
    // Compares shared pointers, so the area has to use the level's own record and not a copy of
    // it.
    EXPECT_EQ(areas[i]->m_Points, m_Level->m_DangerZones[i]);
    EXPECT_EQ(areas[i]->m_iEditorIndex, static_cast<int>(i));
    EXPECT_TRUE(areas[i]->m_bValid);
    EXPECT_TRUE(areas[i]->GetComponent<engine::Collider>()->isTrigger());
    EXPECT_NE(areas[i]->GetComponent<cDangerZone>(), nullptr);
  }

  // An index of -1 stands for an area that has no place in the list, and it gets a name without a
  // number.
  m_Manager->CreateDangerZone(m_Level->m_DangerZones[0], -1);
  EXPECT_EQ(Container()->GetComponentsInChildren<cTriangluator>(true).back()->name(), "NEWDangerArea");
}

TEST_F(LevelBuilderTest, WithoutAContainerNothingIsPlaced) {
  m_Manager->CreateDangerZone(std::make_shared<cLevelTRVK::cDangerZone>(), 0);
  EXPECT_EQ(m_Manager->CreatePrefab(*Add("PointsZone_100"), 0, nullptr), nullptr);
  // One message from each of the two calls; neither may create anything on its own when no build
  // has run.
  EXPECT_EQ(m_Log.Count("No container object"), 2);
  EXPECT_EQ(m_Manager->transform().childCount(), 0);
}

TEST_F(LevelBuilderTest, RecreateRebuildsObjectsAndDefendersButNotHolders) {
  Add("ObstacleHolder", {}, Type::Holder);
  Add("PointsZone_200", {1, 0, 5}, Type::Object, 0);
  // The attack data is set so that the rebuilt defender can be checked for it further down.
  Add("Defender", {2, 0, 8}, Type::Enemy)->m_ConfigurationData = "EnemyAttack_Truck";
  Build();

  // A placed object comes back one frame later, under the container rather than its holder.
  engine::Handle<engine::GameObject> old = &PlacedAt(1)->gameObject();
  m_Manager->RecreateObject(old.get());
  m_Engine.Frame(kFrame);
  EXPECT_FALSE(old);
  ASSERT_NE(PlacedAt(1), nullptr);
  // The feature still names holder 0, but recreating an object doesn't look the holder up again.
  EXPECT_EQ(PlacedAt(1)->transform().parent(), &Container()->transform());
  EXPECT_EQ(PlacedAt(1)->transform().position(), glm::vec3(1, 0, 5));

  // A defender is rebuilt too, with its attack data.
  old = &PlacedAt(2)->gameObject();
  m_Manager->RecreateObject(old.get());
  m_Engine.Frame(kFrame);
  EXPECT_FALSE(old);
  ASSERT_NE(PlacedAt(2), nullptr);
  EXPECT_TRUE(PlacedAt(2)->GetComponentInChildren<cEnemyAI>()->m_AttackData);
  // No error so far, and the log isn't cleared, so the one expected at the end can only come from
  // the holder.
  EXPECT_EQ(m_Log.Texts(engine::LogLevel::Error), std::vector<std::string>{});

  // A holder is refused and stays destroyed.
  old = &PlacedAt(0)->gameObject();
  m_Manager->RecreateObject(old.get());
  m_Engine.Frame(kFrame);
  EXPECT_FALSE(old);
  EXPECT_EQ(PlacedAt(0), nullptr);
  EXPECT_EQ(m_Log.Texts(engine::LogLevel::Error), std::vector<std::string>{"Attempting to recreate the incorrect"});
}

TEST_F(LevelBuilderTest, RecreateOfAnObjectWithoutAFeatureLogsAndKeepsIt) {
  Add("PointsZone_100");
  Build();
  // With a single feature only index 0 is valid. The cases are one below it, one just past the
  // end, and one far past it.
  for (int bad : {-1, 1, 7}) {
    // Cleared for each case, so that the count of one error below belongs to this index alone.
    m_Log.clear();
    cEditableObstacle* placed = Placed().front();
    placed->SetIndex(bad);
    m_Manager->RecreateObject(&placed->gameObject());
    m_Engine.Frame(kFrame);
    // Reading through the old pointer is possible only because the object is kept; the index is
    // checked before anything is destroyed.
    EXPECT_FALSE(placed->gameObject().IsDestroying()) << bad;
    EXPECT_EQ(Placed().size(), 1u) << bad;
    EXPECT_EQ(m_Log.Count(engine::LogLevel::Error), 1) << bad;
    placed->SetIndex(0);
  }
}

TEST_F(LevelBuilderTest, WeatherSetsTheShaderLevels) {
  struct Case {
    cLevelManager::WeaterState weather;
    float snow, puddles;
  };
  using W = cLevelManager::WeaterState;
  for (const Case& c : {Case{W::Snow, 1, 0}, Case{W::Fog, 0, 0}, Case{W::Rain, 0, 0.6f}, Case{W::Normal, 0, 0}}) {
    m_Level->m_eWeatherState = c.weather;
    // Both levels start at -1, which no case expects. Otherwise a weather that leaves a level
    // alone could pass on the zero set by the case before it.
    engine::Shader::SetGlobalFloat("_snow_level", -1);
    engine::Shader::SetGlobalFloat("_puddle_level", -1);
    m_Manager->CreateEffects();
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_snow_level"), c.snow) << static_cast<int>(c.weather);
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_puddle_level"), c.puddles) << static_cast<int>(c.weather);
  }
}

TEST_F(LevelBuilderTest, CleanupDestroysTheBuildAtTheEndOfTheFrame) {
  Add("PointsZone_100");
  Build();
  engine::Handle<engine::GameObject> container = Container();
  // Stands for an old report; the cleanup has to clear it at once, without waiting for the frame
  // to end as the objects do.
  m_Manager->m_sChangeDescString = "x";
  m_Manager->CleanupLevelFeatures();
  EXPECT_TRUE(m_Manager->m_sChangeDescString.empty());
  EXPECT_TRUE(container);
  m_Engine.Frame(kFrame);
  EXPECT_FALSE(container);
  EXPECT_EQ(m_Manager->GetContainerObject(), nullptr);
}

}  // namespace

namespace {

// Every template the level data may name is registered, with the kind and tag the
// catalogue gives it, and builds its layout identity.
TEST(LevelTemplates, EveryCatalogueTemplateIsRegisteredWithItsKindAndTag) {
  // No fixture here, so the test makes its own engine. The content path is set before the
  // catalogue is read, and the templates are registered before they are looked up.
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  engine::Engine engine;
  cLevelTemplates::RegisterAll();
  const auto catalogue = engine::Resources::LoadJson("levels/LevelCatalogue.json");
  ASSERT_TRUE(catalogue);
  for (const auto& entry : (*catalogue)["m_Templates"]) {
    const std::string name = entry["m_Name"];
    const cObjectTemplate* prefab = cLevelTemplates::Find(name);
    ASSERT_NE(prefab, nullptr) << name;
    // A catalogue entry without a tag means Untagged, not an empty tag.
    EXPECT_EQ(prefab->m_Tag, entry.value("m_Tag", std::string("Untagged"))) << name;
    engine::GameObject* object = prefab->Instantiate({1, 2, 3}, glm::quat(1, 0, 0, 0), nullptr);
    auto* identity = object->GetComponent<cEditableObstacle>();
    ASSERT_NE(identity, nullptr) << name;
    EXPECT_EQ(identity->m_PrefabName, name);
    EXPECT_EQ(static_cast<int>(identity->m_eObjectType), entry["m_eObjectType"].get<int>()) << name;
    // A template on its own belongs to no feature; the index comes later, when a level places the
    // object.
    EXPECT_EQ(identity->Index(), -1) << name;
    EXPECT_EQ(object->transform().position(), glm::vec3(1, 2, 3)) << name;
    if (name == "ObstacleHolder") {
      EXPECT_NE(object->GetComponent<cObstacleHolder>(), nullptr);
    } else if (prefab->m_Tag == "Untagged") {
      // The collider may sit on a child. Tagged templates are let off this check, and the holder
      // is tested for its own component instead.
      EXPECT_FALSE(object->GetComponentsInChildren<engine::Collider>(true).empty()) << name;
    }
  }
}

}  // namespace

namespace {

TEST_F(LevelBuilderTest, TheTutorialCameraRigComesWithTutorialLevelsOnly) {
  // The camera sits on a child of the template's object, so it is found only if the children are
  // searched as well.
  cLevelTemplates::Register({"TestCameraRig", "Untagged",
                             [](engine::GameObject& o) { engine::GameObject::Create("Rig", &o.transform())->AddComponent<cFTUECamera>(); }});
  m_Level->m_CameraController = "TestCameraRig";
  Build();
  // The level names a rig but has no tutorial data yet, and the name alone must not bring the
  // camera.
  m_Manager->CreateFTUECamera();
  EXPECT_FALSE(m_Manager->m_FtueCamera);

  m_Level->m_bHasFTUEData = true;
  m_Manager->CreateFTUECamera();
  ASSERT_TRUE(m_Manager->m_FtueCamera);
  // The rig has to hang in the container, as it is then destroyed along with the build.
  EXPECT_TRUE(m_Manager->m_FtueCamera->transform().IsChildOf(Container()->transform()));
  m_Manager->CleanupLevelFeatures();
  // Gone right after the call, with no frame in between, while the container itself lasts until
  // the frame ends.
  EXPECT_FALSE(m_Manager->m_FtueCamera);
}

TEST_F(LevelBuilderTest, ASurgePickupShowsAndHidesEveryMeshOfItsArt) {
  Add("SurgeModePickup", {0, 0, 5});
  Build();
  ASSERT_EQ(Placed().size(), 1u);
  auto* pickup = Placed().front()->GetComponent<cSurgeModePickup>();
  ASSERT_TRUE(pickup);
  const auto meshes = pickup->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
  // Without this the two loops below would pass on an empty list and check nothing.
  ASSERT_FALSE(meshes.empty());
  // The pickup must have collected each mesh under it, children included; one it missed would stay
  // visible when the pickup is hidden.
  EXPECT_EQ(pickup->m_MeshRenderers.size(), meshes.size());
  pickup->SetMeshRenderersState(false);
  for (const engine::MeshRenderer* mesh : meshes) EXPECT_FALSE(mesh->enabled());
  pickup->SetMeshRenderersState(true);
  for (const engine::MeshRenderer* mesh : meshes) EXPECT_TRUE(mesh->enabled());
}

}  // namespace
