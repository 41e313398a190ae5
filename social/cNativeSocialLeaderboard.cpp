/*
 * Throttles leaderboard reloads: recording a refresh restarts a wait of m_TimeBetweenRefreshes
 * seconds, from which a leaderboard never refreshed is exempt.
 */
#include "social/cNativeSocialLeaderboard.h"

#include "engine/Clock.h"

bool cNativeSocialLeaderboard::CanLeaderboardBeRefreshed() const {
  if (m_TimesRefreshed == 0) return true;
  return engine::Clock::Now() - m_LastRefreshedTimestamp > std::chrono::seconds(m_TimeBetweenRefreshes);
}

void cNativeSocialLeaderboard::LeaderboardHasRefreshed() {
  m_LastRefreshedTimestamp = engine::Clock::Now();
  ++m_TimesRefreshed;
}

void cNativeSocialLeaderboard::ForceAllowRefresh() {
  // Backdating leaves m_TimesRefreshed alone, so no load is counted.
  m_LastRefreshedTimestamp = engine::Clock::Now() - std::chrono::seconds(m_TimeBetweenRefreshes);
}
