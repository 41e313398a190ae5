#pragma once
// The level service: the career's level list, the current level, and the stadium
// scene each level is played in. Building a level into its stadium comes with the
// level builder.
#include "engine/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <memory>
#include <string>

class cLevelTRVK;
class cLevelListTRVK;

class cLevelManager : public engine::Component {
public:
  enum class LevelSceneEnum {
    DefaultStadium_Day = 0,
    DefaultStadium_Night = 1,
    DefaultStadium_Evening = 2,
    DefaultStadium_Overcast = 3,
  };
  enum class WeaterState { Snow = 0, Fog = 1, Rain = 2, Normal = 3 };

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
  bool m_LevelFeaturesAltered = false;
  int m_CharacterSelectLevel = 2;
  int m_iLevelCount = 0;
  int m_iCurrentLevelIndex = 0;
  std::array<LevelMapping, 4> m_SceneMappings;      // by LevelSceneEnum
  std::array<WeatherMapping, 4> m_WeatherMappings;  // by WeaterState
  std::string m_sChangeDescString = "All up to date";
  int m_iNumErrors = 0;
  bool m_bIsBusyCreatingFeatures = false;

  // Registers as Main::LevelManager; a second manager removes its own object.
  void Awake() override;

  void SetLevel(int index);
  void IncreamentLevelIndex();
  bool StartCharacterSelect() const;
  std::string GetSceneName(LevelSceneEnum scene) const;
  // The stadium of the list's level at the current index.
  std::string GetCurrentSceneName() const;
  void UnloadGameplayLevel();
  bool IsCreatingLevel() const { return m_bIsBusyCreatingFeatures; }

  // Authoring: the change messages and the stored pose of a feature.
  void ClearFeatureChangeState();
  void AddErrorString(const std::string& text);
  glm::vec3 GetOriginalPostionOfItem(int index) const;
  glm::quat GetOriginalRotationOfItem(int index) const;
  glm::vec3 GetOriginalScaleOfItem(int index) const;
};
