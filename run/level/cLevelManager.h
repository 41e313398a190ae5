#pragma once
// The level service: the career's level list, the current level, the stadium scene
// each level is played in, and the builder that turns the current level's data into
// live objects in the stadium (holders, field objects, defenders, connector lines,
// danger areas), tears them down and recreates single ones. The layout tools that
// write a laid-out level back into its data are operations of the same class.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "run/level/cLevelTRVK.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class cLevelListTRVK;
class cObjectTemplate;
class cEnemyAttackData;
class cEditableObstacle;
class cFTUECamera;
class cObstacleHolder;

class cLevelManager : public engine::Component {
public:
  using LevelSceneEnum = level_types::LevelSceneEnum;
  using WeaterState = level_types::WeaterState;

  struct LevelMapping {
    std::string SceneName;
    std::string LowProfile;
    std::string MidProfile;
    std::string HighProfile;
  };
  struct WeatherMapping {
    std::string WeatherPrefab;  // may be empty
  };

  static inline const std::string s_ContainerName = "ContainerObject";
  static inline const std::string s_EdgeContainerName = "EdgeContainerObject";

  std::shared_ptr<cLevelTRVK> m_currentLevel;  // empty until the first SetLevel
  std::shared_ptr<cLevelListTRVK> m_LevelList;
  const cObjectTemplate* m_GroupConnectorPrefab = nullptr;
  engine::Handle<engine::GameObject> m_ContainerObject;
  engine::Handle<engine::GameObject> m_EdgeContainer;  // a child of the container
  bool m_LevelFeaturesAltered = false;
  const cObjectTemplate* m_DangerArea = nullptr;
  const cObjectTemplate* m_DangerAreaEdgeMarker = nullptr;
  const cObjectTemplate* m_DangerAreaCornerMarker = nullptr;
  int m_CharacterSelectLevel = 2;
  int m_iLevelCount = 0;
  int m_iCurrentLevelIndex = 0;
  std::array<LevelMapping, 4> m_SceneMappings;      // by LevelSceneEnum
  std::array<WeatherMapping, 4> m_WeatherMappings;  // by WeaterState
  std::vector<const cObjectTemplate*> m_PrefabList;
  std::vector<std::shared_ptr<const cEnemyAttackData>> m_ConfigurationDataList;
  std::string m_sChangeDescString = "All up to date";
  int m_iNumErrors = 0;
  engine::Handle<cFTUECamera> m_FtueCamera;
  bool m_bIsBusyCreatingFeatures = false;
  std::map<int, engine::Handle<cObstacleHolder>> m_ObjectHolders;  // during a build, by holder number
  // Set by the layout tool: builds go straight through, without the frame waits.
  bool m_bEditorMode = false;

  // Registers as Main::LevelManager; a second manager removes its own object.
  void Awake() override;

  // Makes the level at this index current; false (logged) outside the list or for a
  // level that failed to load.
  bool SetLevel(int index);
  void IncreamentLevelIndex();
  bool StartCharacterSelect() const;
  std::string GetSceneName(LevelSceneEnum scene) const;
  // The stadium of the list's level at the current index.
  std::string GetCurrentSceneName() const;
  void UnloadGameplayLevel();
  bool IsCreatingLevel() const { return m_bIsBusyCreatingFeatures; }
  // The post-processing profile of a stadium at the current quality level.
  std::string GetLevelProfile(LevelSceneEnum scene) const;

  // ---- building ----
  // Forgets the tutorial camera and destroys the feature container (at the end of the frame).
  void CleanupLevelFeatures();
  // The feature container, adopting a child named "ContainerObject" when none is held.
  engine::GameObject* GetContainerObject();
  // Builds the current level's features; the caller runs the routine.
  engine::Routine CreateLevelFeatures();
  // Places one object; `objectName` is not applied. Generic values of -1 leave the
  // kind's own values alone.
  engine::GameObject* CreatePrefab(const cObjectTemplate* prefab, int index, const std::string& objectName,
                                   const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale,
                                   engine::Transform* parent, const std::string& configurationData,
                                   int iGenericIndex, float fGenericFloat2, int iGenericIndex3, float fGenericFloat,
                                   const glm::vec3& vGenericVector);
  engine::GameObject* CreatePrefab(const cLevelTRVK::sLevelFeature& feature, int index, engine::Transform* parent);
  void CreateDangerZone(const std::shared_ptr<cLevelTRVK::cDangerZone>& record, int index);
  // Replaces a placed object by a fresh copy of its feature one frame later.
  void RecreateObject(engine::GameObject* root);
  void CreateFTUECamera();
  // The weather effect and its shader levels.
  void CreateEffects();

  // ---- authoring ----
  void SetPrefabList(std::vector<const cObjectTemplate*> prefabs) { m_PrefabList = std::move(prefabs); }
  void SetConfigurationDataList(std::vector<std::shared_ptr<const cEnemyAttackData>> data) {
    m_ConfigurationDataList = std::move(data);
  }
  // Compares the placed objects with the level data and fills the change messages.
  void CheckIfLevelFeaturesAltered();
  // Puts every placed object and danger area back where the level data has it.
  void ResetAllLevelFeatures();
  // Writes the layout into the level data; rebuilds when anything was added or removed.
  void SaveAllLevelFeatures();
  // Writes one object's pose into its feature.
  void SaveLevelFeatures(const cEditableObstacle& obstacle);
  void UpdateLevelFeature(cLevelTRVK::sLevelFeature& feature, const cEditableObstacle& obstacle) const;
  int GetObjectsParentIndex(const std::vector<cObstacleHolder*>& holders, const cEditableObstacle& obstacle) const;
  // Replaces every danger-area marker.
  void CreateAllDangerZoneMarkers();

  // Authoring: the change messages and the stored pose of a feature.
  void ClearFeatureChangeState();
  void AddErrorString(const std::string& text);
  glm::vec3 GetOriginalPostionOfItem(int index) const;
  glm::quat GetOriginalRotationOfItem(int index) const;
  glm::vec3 GetOriginalScaleOfItem(int index) const;

private:
  engine::Routine RecreateRoutine(engine::Handle<engine::GameObject> root);
  const cObjectTemplate* FindTemplate(const std::string& name) const;
};
