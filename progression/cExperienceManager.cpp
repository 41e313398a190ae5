/*
 * Tracks the player's level and the experience gathered towards the next one. Awake loads both
 * from the save record, AddExperience turns gains into levels and notifies the subscribed
 * displays, and SaveToSaveData has to be called separately to keep the result. m_nRequiredExp
 * caches the requirement of the current level, so it is refreshed wherever the level changes.
 */
#include "progression/cExperienceManager.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataManager.h"
#include "engine/Log.h"
#include "presentation/audio/cAudioManager.h"
#include "progression/IExperienceDisplay.h"
#include "run/flow/cGameModeManager.h"
#include "services/cAnalyticsManager.h"
#include "ui/cUIManager.h"

#include <algorithm>

void cExperienceManager::Awake() {
  Main::Register(Main::m_ExperienceManager, this, "m_ExperienceManager");
  // A table assigned before Awake is kept. It has to be in place before LoadFromSaveData, which
  // looks up the requirement.
  if (!m_ExperienceLevelRequirements) m_ExperienceLevelRequirements = cExperienceLevelRequirements::Load();
  LoadFromSaveData();
  // Both ends start at the loaded level. Otherwise a player saved at level 7 who reaches 8 would
  // be counted up from 1.
  m_nLevelUpScreenFromLevel = m_nLevelUpScreenToLevel = m_nCurrentLevel;
}

int cExperienceManager::GetRequiredExperienceForLevel(int level) const {
  return m_ExperienceLevelRequirements ? m_ExperienceLevelRequirements->GetExperienceRequiredToLevelUp(level) : 1;
}

// Without a record the level and points stay as they are; the requirement is looked up either way.
void cExperienceManager::LoadFromSaveData() {
  if (const auto* record = Main::SaveDataPlayer()) {
    // Levels count from 1; a record that never held one reads as the first.
    m_nCurrentLevel = std::max(1, record->GetExperienceLevel());
    m_nCurrentExp = record->GetExperiencePoints();
  }
  m_nRequiredExp = GetRequiredExperienceForLevel(m_nCurrentLevel);
}

void cExperienceManager::SaveToSaveData(bool saveGame) {
  if (auto* record = Main::SaveDataPlayer()) {
    record->SetExperienceLevel(m_nCurrentLevel);
    record->SetExperiencePoints(m_nCurrentExp);
  }
  if (saveGame && Main::SaveDataManager) Main::SaveDataManager->SaveGame();
}

// Resets the values in memory only; the record keeps the old ones until SaveToSaveData.
void cExperienceManager::ClearExperience() {
  m_nCurrentLevel = 1;
  m_nCurrentExp = 0;
  m_nRequiredExp = GetRequiredExperienceForLevel(1);
}

float cExperienceManager::GetCurrentExperiencePercent() const {
  // m_nRequiredExp is 0 until Awake has run; this avoids the division and shows a full bar.
  if (m_nRequiredExp <= 0) return 1.0f;
  return std::clamp(static_cast<float>(m_nCurrentExp) / static_cast<float>(m_nRequiredExp), 0.0f, 1.0f);
}

// With 900 points, 1250 added and 1000 needed at each level, the total of 2150 pays for two levels
// and leaves 150.
void cExperienceManager::AddExperience(int amount, bool bTriggerUiUpdate) {
  int total = m_nCurrentExp + amount;
  int need = m_nRequiredExp;
  const int startLevel = m_nCurrentLevel;
  // The requirements asset never holds a requirement below 1, so this ends.
  while (total >= need) {
    ++m_nCurrentLevel;
    m_nRequiredExp = GetRequiredExperienceForLevel(m_nCurrentLevel);
    if (Main::GameModeManager) Main::GameModeManager->m_bRateMeFameLeveledUp = true;
    total -= need;
    need = m_nRequiredExp;
  }
  const bool leveledUp = m_nCurrentLevel != startLevel;
  if (leveledUp) {
    m_nLevelUpScreenToLevel = m_nCurrentLevel;
    // Logged once with the final level, even when several were gained together.
    if (Main::AnalyticsManager) Main::AnalyticsManager->LogLevelProgression(m_nCurrentLevel);
  }
  // Stopped before the displays are updated, because UpdateSubscribedDisplays starts the loop only
  // when it is not playing. Without a UI update it stays silent.
  if (Main::AudioManager) Main::AudioManager->StopSound(cAudioManager::eSound::UI_XP_LOOP);
  // Stored before the displays are told, so they read the new points.
  m_nCurrentExp = total;
  if (bTriggerUiUpdate) UpdateSubscribedDisplays(false);
  if (leveledUp && Main::UIManager && Main::UIManager->IsPageActive(cPage::ePage::GAME_OVER_SCREEN))
    cUIManager::Show(cPage::ePage::LEVEL_UP_SCREEN);
}

// The list holds plain pointers and owns nothing, so a display has to unsubscribe before it is
// destroyed.
void cExperienceManager::Subscribe(IExperienceDisplay* display) {
  if (!display) return;
  if (std::find(m_SubscribedDisplaysList.begin(), m_SubscribedDisplaysList.end(), display) !=
      m_SubscribedDisplaysList.end()) {
    engine::Log::Error("This experience display is already subscribed to the experience manager! ({0})",
                       display->DisplayObjectName());
    return;
  }
  m_SubscribedDisplaysList.push_back(display);
}

void cExperienceManager::Unsubscribe(IExperienceDisplay* display) {
  const auto it = std::find(m_SubscribedDisplaysList.begin(), m_SubscribedDisplaysList.end(), display);
  if (it == m_SubscribedDisplaysList.end()) {
    // Subscribe drops null, so a null display always ends up here and has no name to ask for.
    engine::Log::Error("This experience display cannot unsubscribe, since it is not subscribed to begin with! ({0})",
                       display ? display->DisplayObjectName() : std::string("none"));
    return;
  }
  m_SubscribedDisplaysList.erase(it);
}

void cExperienceManager::UpdateSubscribedDisplays(bool bInstantly) {
  if (Main::AudioManager && !Main::AudioManager->IsSoundPlaying(cAudioManager::eSound::UI_XP_LOOP))
    Main::AudioManager->TryPlaySound(cAudioManager::eSound::UI_XP_LOOP);
  // A display may leave the list while being updated (its bar hides): walk a copy.
  const std::vector<IExperienceDisplay*> displays = m_SubscribedDisplaysList;
  for (IExperienceDisplay* display : displays) {
    if (bInstantly)
      display->UpdateDataInstantly();
    else
      display->UpdateData(false);
  }
}

void cExperienceManager::QueueLevelUpScreen() {
  if (m_nLevelUpScreenFromLevel != m_nLevelUpScreenToLevel && Main::GameManager)
    Main::GameManager->m_LevelUpPopupPending = true;
}
