/*
 * Keeps the career's position as an index into m_LevelList, with m_currentLevel as the matching
 * level object. SetLevel moves both together, and IncreamentLevelIndex goes through it. Scene
 * names are looked up from the index, while the original poses come from m_currentLevel, so those
 * return defaults until SetLevel has succeeded once.
 */
#include "run/cLevelManager.h"

#include "core/Main.h"
#include "core/cSceneManager.h"
#include "core/cUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "run/cLevelListTRVK.h"
#include "run/cLevelTRVK.h"

void cLevelManager::Awake() {
  if (Main::LevelManager) {
    engine::Destroy(&gameObject());
    return;
  }
  Main::Register(Main::LevelManager, this, "LevelManager");
  // The count is taken once, so the list must be assigned before Awake for IncreamentLevelIndex to
  // work; SetLevel checks the list's live size instead.
  m_iLevelCount = m_LevelList ? static_cast<int>(m_LevelList->m_Levels.size()) : 0;
  m_iCurrentLevelIndex = 0;
}

void cLevelManager::SetLevel(int index) {
  // An index past the list would leave the current level pointing at nothing.
  if (!m_LevelList || index < 0 || index >= static_cast<int>(m_LevelList->m_Levels.size())) {
    engine::Log::Error("[cLevelManager] (SetLevel) level index {0} is outside the level list of {1}", index,
                       m_LevelList ? m_LevelList->m_Levels.size() : 0);
    return;
  }
  m_iCurrentLevelIndex = index;
  m_currentLevel = m_LevelList->m_Levels[static_cast<size_t>(index)];
}

void cLevelManager::IncreamentLevelIndex() {
  if (m_iLevelCount <= 0) {
    engine::Log::Error("[cLevelManager] (IncreamentLevelIndex) there are no levels");
    return;
  }
  // Wraps after the last level: with 5 levels, index 4 gives 5 % 5 = 0.
  SetLevel((m_iCurrentLevelIndex + 1) % m_iLevelCount);
  engine::Log::Info("Level index increamented. Current level is {0} out of {1}. (Index: {2})",
                    m_iCurrentLevelIndex + 1, m_iLevelCount, m_iCurrentLevelIndex);
}

// m_CharacterSelectLevel counts from 1, so its default of 2 matches index 1.
bool cLevelManager::StartCharacterSelect() const { return m_CharacterSelectLevel == m_iCurrentLevelIndex + 1; }

std::string cLevelManager::GetSceneName(LevelSceneEnum scene) const {
  const auto i = static_cast<size_t>(scene);
  // A negative value turns into a huge size_t and fails this test too, giving an empty name.
  return i < m_SceneMappings.size() ? m_SceneMappings[i].SceneName : std::string();
}

std::string cLevelManager::GetCurrentSceneName() const {
  if (!m_LevelList || m_iCurrentLevelIndex < 0 ||
      m_iCurrentLevelIndex >= static_cast<int>(m_LevelList->m_Levels.size()))
    return {};
  const auto& level = m_LevelList->m_Levels[static_cast<size_t>(m_iCurrentLevelIndex)];
  return level ? GetSceneName(level->m_eEnvironmentScene) : std::string();
}

void cLevelManager::UnloadGameplayLevel() {
  if (cSceneManager* scenes = Main::SceneManager.get()) scenes->UnloadScene(GetCurrentSceneName());
}

// Also drops the initial "All up to date" text, which later messages would otherwise be appended
// to.
void cLevelManager::ClearFeatureChangeState() {
  m_LevelFeaturesAltered = false;
  m_sChangeDescString.clear();
  m_iNumErrors = 0;
}

void cLevelManager::AddErrorString(const std::string& text) {
  // Caps the text: starting from an empty string, the 22nd message raises the count to 21 and
  // later ones are dropped.
  if (m_iNumErrors > 20) return;
  if (!m_sChangeDescString.empty()) ++m_iNumErrors;  // the first message is not counted
  cUtils::AppendString(&m_sChangeDescString, text);
}

namespace {
// Null stands for no level, an index out of range or an empty entry. The level keeps ownership, so
// the pointer must not outlive it.
const cLevelTRVK::sLevelFeature* Feature(const std::shared_ptr<cLevelTRVK>& level, int index) {
  if (!level || index < 0 || index >= static_cast<int>(level->m_LevelFeatures.size())) return nullptr;
  return level->m_LevelFeatures[static_cast<size_t>(index)].get();
}
}  // namespace

glm::vec3 cLevelManager::GetOriginalPostionOfItem(int index) const {
  const auto* feature = Feature(m_currentLevel, index);
  return feature ? feature->m_InitialPosition : glm::vec3(0.0f);
}

glm::quat cLevelManager::GetOriginalRotationOfItem(int index) const {
  const auto* feature = Feature(m_currentLevel, index);
  // glm::quat takes w first, so this fallback is the identity rotation.
  return feature ? cLevelTRVK::AsRotation(feature->m_InitialRotation) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

glm::vec3 cLevelManager::GetOriginalScaleOfItem(int index) const {
  const auto* feature = Feature(m_currentLevel, index);
  return feature ? feature->m_InitialScale : glm::vec3(1.0f);
}
