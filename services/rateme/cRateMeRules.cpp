/*
 * Decides when the rate prompt may appear, from PlayerPrefs counters, save data and run flags.
 * SetupRules counts a start of the app and OnVersionUpgraded restarts the same counters. PassRules
 * checks look at progress and recent moments, while HasPassedRules checks look at counted sessions
 * and completed runs. In both sets the re-request check adds a spacing condition to its
 * first-request check.
 */
#include "services/rateme/cRateMeRules.h"

#include "core/Main.h"
#include "core/save/DateTimeTicks.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"
#include "gameflow/cGameManager.h"
#include "progression/cTweakablesManager.h"
#include "run/flow/cGameModeManager.h"
#include "services/cRateMeManager.h"

namespace {
int NowSeconds() { return static_cast<int>(engine::Clock::UnixSeconds()); }
}  // namespace

void cRateMeRules::SetupRules() {
  using engine::PlayerPrefs;
  if (!PlayerPrefs::HasKey(m_TimeFirstPlayedKey)) PlayerPrefs::SetInt(m_TimeFirstPlayedKey, NowSeconds());
  // With no stored count this gives 1, and a stored 1 gives 2. After an upgrade has stored 0, the
  // next call gives 1.
  const int starts = PlayerPrefs::HasKey(m_SessionsStartedKey) ? PlayerPrefs::GetInt(m_SessionsStartedKey, 0) + 1 : 1;
  PlayerPrefs::SetInt(m_SessionsStartedKey, starts);
}

void cRateMeRules::OnVersionUpgraded() {
  engine::PlayerPrefs::SetInt(m_SessionsStartedKey, 0);
  engine::PlayerPrefs::SetInt(m_TimeFirstPlayedKey, NowSeconds());
  // No day of the year is -1, so an earlier popup cannot hold back a re-request after the upgrade.
  if (auto* stats = Main::SaveDataStats()) stats->SetLastRateMePopupDay(-1);
}

bool cRateMeRules::PassRulesForFirstRequest() const {
  const auto* stats = Main::SaveDataStats();
  const auto* player = Main::SaveDataPlayer();
  if (!stats || !player) return false;
  if (stats->GetNumberOfBootups() < kMinimumBootCount) return false;
  if (player->GetLevelUnlockedIndex() < kMinimumUnlockedLevelIndex) return false;
  const cGameModeManager* run = Main::GameModeManager.get();
  const bool moment = run && (run->m_bRateMeReachedNewLevel || run->m_bRateMeNewPersonalBest ||
                              run->m_bRateMeUnlockedNewTrait || run->m_bRateMeFameLeveledUp);
  // Strictly more than the limit: a play count of 3 fails, 4 passes.
  const bool played = run && run->GetPlayCount() > kRunsBeforeFirstRequest;
  if (!moment && !played) return false;
  return !Main::GameManager || Main::GameManager->m_State != cGameManager::eState::TITLE_SCREEN;
}

bool cRateMeRules::PassRulesForReRequest() const {
  const auto* stats = Main::SaveDataStats();
  return PassRulesForFirstRequest() && stats &&
         stats->GetLastRateMePopupDay() != DateTimeTicks::LocalDayOfYear(engine::Clock::Now());
}

bool cRateMeRules::HasPassedRulesForFirstRequest() const {
  const auto* stats = Main::SaveDataStats();
  return engine::PlayerPrefs::GetInt(m_SessionsStartedKey, 0) >= m_DontShowBeforePlaySessions && stats &&
         stats->GetNumberOfCompletedRuns() >= cTweakablesManager::Current().m_NumberOfRunsForRateMe &&
         m_PassedAdditionalConditions;
}

bool cRateMeRules::HasPassedRulesForReRequest() const {
  return Main::RateMeManager && Main::RateMeManager->GetTimeSinceLastAsked() >= m_TimeBetwenRequests &&
         HasPassedRulesForFirstRequest();
}
