/*
 * Keeps the current level and turns its data into live objects below one container. SetLevel picks
 * a level and loads its layout; CreateLevelFeatures then clears the old container and places
 * holders first, so that other features can go under them, then those features, the connector
 * lines and the danger areas. A feature's position in m_LevelFeatures is its number throughout:
 * the placed object carries it, connections refer to it and RecreateObject finds the data by it.
 * CreateFTUECamera and CreateEffects place their objects in the same container and place none
 * without it.
 */
#include "run/level/cLevelManager.h"

#include "core/Main.h"
#include "gameflow/cSceneManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Shader.h"
#include "platform/ragdoll/PuppetBehaviour.h"
#include "presentation/camera/cCameraManager.h"
#include "presentation/camera/cFTUECamera.h"
#include "presentation/quality/cQualityManager.h"
#include "run/field/cDangerZone.h"
#include "run/field/cEditableObstacle.h"
#include "run/field/cEndZone.h"
#include "run/defenders/cEnemyAI.h"
#include "run/defenders/cEnemyAttackData.h"
#include "run/field/cGroupConnector.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelTRVK.h"
#include "run/level/cLevelTemplates.h"
#include "run/field/cMovingDummy.h"
#include "run/level/cObjectTemplate.h"
#include "run/field/cObstacleHolder.h"
#include "run/field/cTackleDummies.h"
#include "run/field/cTimeFlag.h"
#include "run/field/cTriangluator.h"

#include <algorithm>
#include <set>

void cLevelManager::Awake() {
  if (Main::LevelManager) {
    engine::Destroy(&gameObject());
    return;
  }
  Main::Register(Main::LevelManager, this, "LevelManager");
  // The count is a snapshot of the list as it is now, so the list has to be in place before Awake
  // for IncreamentLevelIndex to have levels to step through.
  m_iLevelCount = m_LevelList ? static_cast<int>(m_LevelList->m_Levels.size()) : 0;
  // Index 0 is set without SetLevel, so m_currentLevel stays as it was while GetCurrentSceneName
  // already answers for the first level of the list.
  m_iCurrentLevelIndex = 0;
}

bool cLevelManager::SetLevel(int index) {
  // An index past the list would leave the current level pointing at nothing.
  if (!m_LevelList || index < 0 || index >= static_cast<int>(m_LevelList->m_Levels.size())) {
    engine::Log::Error("[cLevelManager] (SetLevel) level index {0} is outside the level list of {1}", index,
                       m_LevelList ? m_LevelList->m_Levels.size() : 0);
    return false;
  }
  if (!m_LevelList->m_Levels[static_cast<size_t>(index)]) {
    engine::Log::Error("[cLevelManager] (SetLevel) level {0} \"{1}\" failed to load and cannot be played", index + 1,
                       m_LevelList->NameAt(index));
    return false;
  }
  // Both checks come before the first write, so a refused call leaves the former level and index
  // in force together.
  m_iCurrentLevelIndex = index;
  m_currentLevel = m_LevelList->m_Levels[static_cast<size_t>(index)];
  // A level from the build's index has its layout read when it is first played.
  m_currentLevel->LoadLayout();
  return true;
}

void cLevelManager::IncreamentLevelIndex() {
  // This also keeps the remainder below from dividing by zero.
  if (m_iLevelCount <= 0) {
    engine::Log::Error("[cLevelManager] (IncreamentLevelIndex) there are no levels");
    return;
  }
  // The remainder leads from the last level back to the first: with 20 levels, index 19 gives (19
  // + 1) % 20 = 0.
  SetLevel((m_iCurrentLevelIndex + 1) % m_iLevelCount);
  engine::Log::Info("Level index increamented. Current level is {0} out of {1}. (Index: {2})",
                    m_iCurrentLevelIndex + 1, m_iLevelCount, m_iCurrentLevelIndex);
}

// m_CharacterSelectLevel counts from 1 and the index from 0, so the default of 2 is met at index
// 1.
bool cLevelManager::StartCharacterSelect() const { return m_CharacterSelectLevel == m_iCurrentLevelIndex + 1; }

std::string cLevelManager::GetSceneName(LevelSceneEnum scene) const {
  // A negative value would wrap to a huge size_t, so the one upper check below covers both ends
  // and gives an empty name.
  const auto i = static_cast<size_t>(scene);
  return i < m_SceneMappings.size() ? m_SceneMappings[i].SceneName : std::string();
}

// Goes by the list and the index, not by m_currentLevel, so it works before the first SetLevel as
// well. An index outside the list or an empty slot gives an empty name.
std::string cLevelManager::GetCurrentSceneName() const {
  if (!m_LevelList || m_iCurrentLevelIndex < 0 ||
      m_iCurrentLevelIndex >= static_cast<int>(m_LevelList->m_Levels.size()))
    return {};
  const auto& level = m_LevelList->m_Levels[static_cast<size_t>(m_iCurrentLevelIndex)];
  return level ? GetSceneName(level->m_eEnvironmentScene) : std::string();
}

void cLevelManager::UnloadGameplayLevel() {
  // The scene is named through the current index, so this has to run before SetLevel moves on to a
  // level with another stadium.
  if (cSceneManager* scenes = Main::SceneManager.get()) scenes->UnloadScene(GetCurrentSceneName());
}

// ---- building ----

namespace {

using ObjectType = cEditableObstacle::ObjectType;

constexpr const char* kCornerTag = cLevelTemplates::kDangerAreaCornerTag;
constexpr const char* kEdgeTag = cLevelTemplates::kDangerAreaEdgeTag;

bool IsCornerMarker(const cObjectTemplate* prefab) { return prefab && prefab->m_Tag == kCornerTag; }
// True for corners as well as edges; where only corners matter, IsCornerMarker has to be asked
// too.
bool IsMarker(const cObjectTemplate* prefab) { return prefab && (prefab->m_Tag == kCornerTag || prefab->m_Tag == kEdgeTag); }

bool CornersHiddenAtThisQuality() {
  const cQualityManager* quality = Main::QualityManager.get();
  // Corners are shown when there is no quality manager. The comparison relies on eQuality being
  // ordered from low to high.
  return quality && quality->GetQualityLevel() < cQualityManager::eQuality::HIGH;
}

}  // namespace

std::string cLevelManager::GetLevelProfile(LevelSceneEnum scene) const {
  const auto i = static_cast<size_t>(scene);
  if (i >= m_SceneMappings.size()) return {};
  const LevelMapping& mapping = m_SceneMappings[i];
  const cQualityManager* quality = Main::QualityManager.get();
  // Without a quality manager the stadium gets its middle profile, as does a quality that is
  // neither LOW nor HIGH.
  const auto level = quality ? quality->GetQualityLevel() : cQualityManager::eQuality::MEDIUM;
  if (level == cQualityManager::eQuality::LOW) return mapping.LowProfile;
  if (level == cQualityManager::eQuality::HIGH) return mapping.HighProfile;
  return mapping.MidProfile;
}

// The manager's own list comes first, so a template in it hides one of the same name in
// cLevelTemplates.
const cObjectTemplate* cLevelManager::FindTemplate(const std::string& name) const {
  for (const cObjectTemplate* prefab : m_PrefabList)
    if (prefab && prefab->m_Name == name) return prefab;
  return cLevelTemplates::Find(name);
}

void cLevelManager::CleanupLevelFeatures() {
  ClearFeatureChangeState();
  m_FtueCamera.reset();
  if (engine::GameObject* container = GetContainerObject()) engine::Destroy(container);
  // The handles are dropped at once although the object may live on to the end of the frame; until
  // then GetContainerObject passes it over, because it is being destroyed.
  m_ContainerObject.reset();
  m_EdgeContainer.reset();
}

engine::GameObject* cLevelManager::GetContainerObject() {
  if (!m_ContainerObject) {
    for (int i = 0; i < transform().childCount(); ++i) {
      engine::GameObject& child = transform().GetChild(i)->gameObject();
      if (child.name() == s_ContainerName && !child.IsDestroying()) {
        m_ContainerObject = &child;
        break;
      }
    }
  }
  // A held handle may still lead to a container that something else has marked for destruction, so
  // the mark is checked here too and callers never place objects in a dying container.
  engine::GameObject* container = m_ContainerObject.get();
  return container && !container->IsDestroying() ? container : nullptr;
}

engine::Routine cLevelManager::CreateLevelFeatures() {
  // Raised ahead of the waits and lowered at the end of the routine, so IsCreatingLevel stays true
  // over the frames in which the build is suspended.
  m_bIsBusyCreatingFeatures = true;
  CleanupLevelFeatures();
  if (!m_bEditorMode) {
    // The old container goes at the end of this frame; build once it is gone.
    co_await engine::WaitForEndOfFrame();
    // The second wait puts a whole frame between teardown and build, so it does not matter whether
    // the first one resumes before or after the old container goes.
    co_await engine::WaitForEndOfFrame();
  }

  auto* container = engine::GameObject::Create(s_ContainerName, &transform());
  // CreatePrefab and CreateDangerZone get the container through this handle, so it is set before
  // the first pass.
  m_ContainerObject = container;
  m_EdgeContainer = engine::GameObject::Create(s_EdgeContainerName, &container->transform());

  ClearFeatureChangeState();
  m_ObjectHolders.clear();
  // Keyed by position in the feature list, which is what m_iConnectedIndex refers to. Features
  // that are skipped or fail leave gaps in the numbers, which a map allows.
  std::map<int, engine::Handle<cEditableObstacle>> identities;
  std::vector<engine::Handle<cEditableObstacle>> connections;
  int holderCount = 0;

  // Taken after the waits, so a SetLevel made while the routine was suspended decides what is
  // built.
  const std::shared_ptr<cLevelTRVK> level = m_currentLevel;
  if (!level) engine::Log::Warning("[cLevelManager] (CreateLevelFeatures) there is no current level to build");
  if (cCameraManager* camera = Main::CameraManager.get(); camera && level)
    camera->SetupPostProcessing(GetLevelProfile(level->m_eEnvironmentScene));
  // One branch is a temporary, so the expression yields a copy of the list, which the reference
  // keeps alive to the end of the routine. The copied pointers still lead to the level's own
  // features. Without a level the list is empty and the first three passes do nothing.
  const auto& features = level ? level->m_LevelFeatures : decltype(level->m_LevelFeatures){};

  // Pass 1: group holders, numbered in list order.
  for (size_t i = 0; i < features.size(); ++i) {
    const auto& feature = features[i];
    if (!feature || feature->m_objectType != ObjectType::Holder) continue;
    engine::GameObject* object = CreatePrefab(*feature, static_cast<int>(i), &container->transform());
    cObstacleHolder* holder = object ? object->GetComponent<cObstacleHolder>() : nullptr;
    if (!holder) {
      engine::Log::Error("[cLevelManager] (CreateLevelFeatures) holder feature {0} ({1}) has no group holder", i,
                         feature->m_Prefab);
      continue;
    }
    // Numbers run over the holders, not over the features: holders at features 3 and 8 become 0
    // and 1, and these are the values that m_iParentHolderIndex is looked up by in the next pass.
    holder->m_iHolderIndex = holderCount;
    m_ObjectHolders[holderCount] = holder;
    ++holderCount;
  }

  // Pass 2: everything else, under its holder when it has one.
  for (size_t i = 0; i < features.size(); ++i) {
    const auto& feature = features[i];
    if (!feature || feature->m_objectType == ObjectType::Holder) continue;
    const cObjectTemplate* prefab = FindTemplate(feature->m_Prefab);
    engine::Transform* parent = &container->transform();
    // An index of -1 means no holder, and only then is a marker sent to the edge container. A
    // number for which no live holder is found leaves the object directly below the main
    // container.
    if (feature->m_iParentHolderIndex == -1) {
      if (IsMarker(prefab)) {
        // A corner skipped here never enters identities, so a connection to it draws no line; the
        // features after it keep their numbers, since these come from the list and not from what
        // was placed.
        if (IsCornerMarker(prefab) && CornersHiddenAtThisQuality()) continue;
        parent = &m_EdgeContainer->transform();
      }
    } else if (auto it = m_ObjectHolders.find(feature->m_iParentHolderIndex);
               it != m_ObjectHolders.end() && it->second) {
      parent = &it->second->transform();
    }
    engine::GameObject* object = CreatePrefab(*feature, static_cast<int>(i), parent);
    cEditableObstacle* identity = object ? object->GetComponent<cEditableObstacle>() : nullptr;
    // An object without this component stays in the level, but it cannot take part in a
    // connection.
    if (!identity) continue;
    identity->m_ConnectedIndex = feature->m_iConnectedIndex;
    identities[static_cast<int>(i)] = identity;
    // Only noted for now, because the partner may come later in the list: if feature 4 names 9,
    // nothing stands for 9 yet when 4 is placed.
    if (feature->m_iConnectedIndex != -1) connections.emplace_back(identity);
  }

  // Pass 3: connector lines between joined objects.
  for (const auto& handle : connections) {
    cEditableObstacle* from = handle.get();
    if (!from) continue;
    auto partner = identities.find(from->m_ConnectedIndex);
    if (partner == identities.end() || !partner->second || !m_GroupConnectorPrefab) continue;
    cObstacleHolder* holder = from->GetComponentInParent<cObstacleHolder>();
    engine::Transform* parent = holder ? &holder->transform() : &container->transform();
    engine::GameObject* line = m_GroupConnectorPrefab->Instantiate(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), parent);
    // With a zero local pose the line sits exactly on its parent's origin, be that a holder or the
    // container, before Connect is given the two ends.
    line->transform().SetLocalPosition(glm::vec3(0.0f));
    line->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (auto* connector = line->GetComponent<cGroupConnector>())
      connector->Connect(from->transform().position(), partner->second->transform().position());
  }

  // Pass 4: danger areas.
  if (level)
    for (size_t i = 0; i < level->m_DangerZones.size(); ++i) CreateDangerZone(level->m_DangerZones[i], static_cast<int>(i));

  m_ObjectHolders.clear();
  m_bIsBusyCreatingFeatures = false;
}

engine::GameObject* cLevelManager::CreatePrefab(const cLevelTRVK::sLevelFeature& feature, int index,
                                                engine::Transform* parent) {
  // The generic values go over as int, second float, third int, float and vector. Int and float
  // convert into each other silently, so two swapped arguments would still compile.
  return CreatePrefab(FindTemplate(feature.m_Prefab), index, feature.m_Prefab, feature.m_InitialPosition,
                      cLevelTRVK::AsRotation(feature.m_InitialRotation), feature.m_InitialScale, parent,
                      feature.m_ConfigurationData, feature.m_iGenericInt, feature.m_iGenericFloat2,
                      feature.m_iGenericInt3, feature.m_iGenericFloat, feature.m_iGenericVector);
}

engine::GameObject* cLevelManager::CreatePrefab(const cObjectTemplate* prefab, int index,
                                                const std::string& /*objectName*/, const glm::vec3& position,
                                                const glm::quat& rotation, const glm::vec3& scale,
                                                engine::Transform* parent, const std::string& configurationData,
                                                int iGenericIndex, float fGenericFloat2, int iGenericIndex3,
                                                float fGenericFloat, const glm::vec3& vGenericVector) {
  engine::GameObject* container = GetContainerObject();
  if (!container) {
    engine::Log::Info("No container object");
    return nullptr;
  }
  if (!prefab) {
    engine::Log::Error("[cLevelManager] (CreatePrefab) feature {0} names no known template", index);
    return nullptr;
  }
  // A null parent stands for the container itself; RecreateRoutine relies on this.
  if (!parent) parent = &container->transform();

  engine::GameObject* object = prefab->Instantiate(position, rotation, parent);
  if (iGenericIndex != -1)
    if (auto* row = object->GetComponent<cTackleDummies>()) row->CreateDummies(iGenericIndex, iGenericIndex3, vGenericVector);
  // The value -1 is exact in a float, so comparing without a tolerance is sound for this marker.
  // Zero is a real value and is applied.
  if (fGenericFloat2 != -1.0f)
    if (auto* flag = object->GetComponentInChildren<cTimeFlag>(true)) flag->SetTimeBonus(fGenericFloat2);
  if (fGenericFloat != -1.0f)
    if (auto* dummy = object->GetComponent<cMovingDummy>()) {
      dummy->m_fMovementSpeed = fGenericFloat;
      dummy->m_fMovementOffset = fGenericFloat2;
    }
  if (auto* puppet = object->GetComponentInParent<platform::PuppetBehaviour>()) puppet->Reset(position, rotation);
  object->transform().SetLocalScale(scale);
  if (!configurationData.empty())
    if (auto* defender = object->GetComponentInChildren<cEnemyAI>(true)) {
      // Cleared first, so a name that matches no entry leaves the defender with no attack data
      // rather than with what its template brought. With duplicate names the first entry wins.
      defender->m_AttackData = nullptr;
      for (const auto& data : m_ConfigurationDataList)
        if (data && data->m_Name == configurationData) {
          defender->m_AttackData = data;
          break;
        }
      defender->m_vStartPos = position;
    }
  if (auto* identity = object->GetComponent<cEditableObstacle>()) {
    identity->SetIndex(index);
    identity->SetLevelManager(this);
    // Instantiate put the object under its parent before it had an index or a manager, so the
    // parent change is announced by hand once both are set.
    identity->OnTransformParentChanged();
  }
  // Runs last, when the scale and the index are in place.
  if (auto* endZone = object->GetComponent<cEndZone>()) endZone->Init();
  return object;
}

void cLevelManager::CreateDangerZone(const std::shared_ptr<cLevelTRVK::cDangerZone>& record, int index) {
  engine::GameObject* container = GetContainerObject();
  if (!container) {
    engine::Log::Info("No container object");
    return;
  }
  if (!m_DangerArea || !record) {
    engine::Log::Error("[cLevelManager] (CreateDangerZone) danger area {0} has no template or no record", index);
    return;
  }
  engine::GameObject* area = m_DangerArea->Instantiate(record->vCreatePostion, glm::quat(1, 0, 0, 0),
                                                       &container->transform());
  // For a template named Area, index -1 gives "NEWArea" and index 3 gives "Area_3".
  area->SetName(index == -1 ? "NEW" + m_DangerArea->m_Name : m_DangerArea->m_Name + "_" + std::to_string(index));
  engine::Transform* edges = m_EdgeContainer ? &m_EdgeContainer->transform() : &container->transform();
  area->transform().SetParent(edges);
  // Set once more after the change of parent, so the area stands at the record's position whatever
  // the move did to it.
  area->transform().SetPosition(record->vCreatePostion);
  if (auto* triangluator = area->GetComponent<cTriangluator>()) {
    // The component gets the record's pointer, not a copy of its points, so it works on the
    // level's own data.
    triangluator->m_Points = record;
    triangluator->m_iEditorIndex = index;
    triangluator->Refresh();
  }
  if (auto* collider = area->GetComponent<engine::Collider>()) collider->SetTrigger(true);
  // Added only after the points have been refreshed and the collider made a trigger.
  area->AddComponent<cDangerZone>();
}

void cLevelManager::RecreateObject(engine::GameObject* root) {
  if (!root) return;
  // The raw pointer becomes a handle in the routine's parameter, so the routine can tell when the
  // object has gone before it gets to run.
  StartRoutine(RecreateRoutine(root));
}

engine::Routine cLevelManager::RecreateRoutine(engine::Handle<engine::GameObject> root) {
  const cEditableObstacle* identity = root ? root->GetComponent<cEditableObstacle>() : nullptr;
  const int index = identity ? identity->Index() : -1;
  // Held over the wait below, so a SetLevel in the meantime can neither free this level nor put
  // another one under the checked index.
  const std::shared_ptr<cLevelTRVK> level = m_currentLevel;
  // A root that is no placed feature is left alone rather than lost.
  if (!level || index < 0 || index >= static_cast<int>(level->m_LevelFeatures.size()) ||
      !level->m_LevelFeatures[static_cast<size_t>(index)]) {
    engine::Log::Error("[cLevelManager] (RecreateObject) {0} has feature index {1}, outside the level's {2} features",
                       root ? root->name() : std::string("nothing"), index,
                       level ? level->m_LevelFeatures.size() : 0);
    co_return;
  }
  engine::Destroy(root.get());
  co_await engine::WaitForEndOfFrame();

  const auto feature = level->m_LevelFeatures[static_cast<size_t>(index)];
  // A holder cannot come back on its own; a defender is rebuilt like any placed object.
  if (feature->m_objectType == ObjectType::Holder) {
    engine::Log::Error("Attempting to recreate the incorrect");
    co_return;
  }
  // The same index goes in again, so the copy stays tied to its feature and can itself be
  // recreated.
  CreatePrefab(*feature, index, nullptr);
}

void cLevelManager::CreateFTUECamera() {
  const auto& level = m_currentLevel;
  if (!level || !level->m_bHasFTUEData || level->m_CameraController.empty()) return;
  const cObjectTemplate* rig = FindTemplate(level->m_CameraController);
  // The rig lives in the feature container, so this belongs after CreateLevelFeatures, whose
  // cleanup would destroy the rig and drop the handle.
  engine::GameObject* container = GetContainerObject();
  if (!rig || !container) return;
  engine::GameObject* object = rig->Instantiate(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &container->transform());
  m_FtueCamera = object->GetComponentInChildren<cFTUECamera>(true);
}

void cLevelManager::CreateEffects() {
  if (!m_currentLevel) return;
  const WeaterState weather = m_currentLevel->m_eWeatherState;
  const auto i = static_cast<size_t>(weather);
  // An empty name is valid and means a weather that has no effect object; the shader levels below
  // are set all the same.
  if (i < m_WeatherMappings.size() && !m_WeatherMappings[i].WeatherPrefab.empty()) {
    const cObjectTemplate* effect = FindTemplate(m_WeatherMappings[i].WeatherPrefab);
    engine::GameObject* container = GetContainerObject();
    if (effect && container) effect->Instantiate(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &container->transform());
  }
  // Both levels start from 0 and are written for every weather, because shader globals outlast a
  // level: otherwise the snow of one level would still lie in the next. Snow gives 1 and 0, Rain
  // gives 0 and 0.6, and other weathers give 0 and 0.
  float snow = 0.0f, puddles = 0.0f;
  if (weather == WeaterState::Snow) snow = 1.0f;
  if (weather == WeaterState::Rain) puddles = 0.6f;
  engine::Shader::SetGlobalFloat("_snow_level", snow);
  engine::Shader::SetGlobalFloat("_puddle_level", puddles);
}
