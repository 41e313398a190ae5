#pragma once
// A leaderboard of the native game service as the agents know it: the service's id, the
// game's name for it, its scopes and a refresh throttle counted in UTC.
#include <chrono>
#include <cstdint>
#include <string>

// The agents' enums; cNativeSocialManager carries them (cNativeSocialManager::eLeaderboardStatus).
struct cNativeSocialManagerTypes {
  enum class eLeaderboardStatus : int32_t { STATE_IDLE = 0, STATE_REQUESTING = 1, STATE_REQUESTING_GLOBAL = 2 };
  enum class eLeaderboardTimeScope : int32_t { SCOPE_TODAY = 0, SCOPE_THIS_WEEK = 1, SCORE_ALL_TIME = 2 };
  enum class eLeaderboardPlayerScope : int32_t { COLLECTION_FRIENDS_ONLY = 0, COLLECTION_GLOBAL = 1 };
};

class cNativeSocialLeaderboard {
public:
  using eLeaderboardPlayerScope = cNativeSocialManagerTypes::eLeaderboardPlayerScope;
  using eLeaderboardTimeScope = cNativeSocialManagerTypes::eLeaderboardTimeScope;
  using time_point = std::chrono::system_clock::time_point;

  cNativeSocialLeaderboard() = default;
  cNativeSocialLeaderboard(std::string name, std::string linkTo, eLeaderboardPlayerScope playerScope,
                           eLeaderboardTimeScope timeScope)
      : m_Name(std::move(name)), m_LinkToLeaderboardName(std::move(linkTo)), m_PlayerScope(playerScope),
        m_TimeScope(timeScope) {}
  virtual ~cNativeSocialLeaderboard() = default;

  // Never loaded, or loaded more than m_TimeBetweenRefreshes seconds ago (strictly).
  bool CanLeaderboardBeRefreshed() const;
  void LeaderboardHasRefreshed();
  // Lets the next check pass as soon as the clock has moved at all.
  void ForceAllowRefresh();

  std::string m_Name;  // the service's leaderboard id
  std::string m_LinkToLeaderboardName;  // the game's name, the key of the score tables ("Main")
  eLeaderboardPlayerScope m_PlayerScope = eLeaderboardPlayerScope::COLLECTION_FRIENDS_ONLY;
  eLeaderboardTimeScope m_TimeScope = eLeaderboardTimeScope::SCOPE_TODAY;
  int32_t m_TimeBetweenRefreshes = 120;
  int32_t m_TimesRefreshed = 0;
  time_point m_LastRefreshedTimestamp{};
};
