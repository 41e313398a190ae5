#pragma once
// The one native game-service agent (Google Play Games on Android), reached only
// through cNativeSocial::Agent. Every agent honours these seventeen operations.
#include "social/cNativeSocialLeaderboard.h"

#include <map>
#include <string>

class NativeSocialAgent {
public:
  using eLeaderboardPlayerScope = cNativeSocialManagerTypes::eLeaderboardPlayerScope;

  virtual ~NativeSocialAgent() = default;

  // "GooglePlay", "GameCenter", "GameCircle"; "(null)" for the placeholder.
  virtual std::string SocialName() const = 0;
  virtual bool IsLoggedIn() const = 0;
  // Loading a leaderboard page.
  virtual bool IsBusy() const = 0;
  // The outcome of these arrives later through cNativeSocialManager's events.
  virtual void DoLogInButtonAction() = 0;
  virtual void DoLogOutButtonAction() = 0;
  virtual void ShowGame() = 0;
  // Opens the service's page of the leaderboard with this service id or game name; an
  // empty one means the first definition, an unknown one does nothing.
  virtual void ShowLeaderboard(const std::string& leaderboard) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ClearAllLoadedLeaderboards() = 0;
  // Forgets the global leaderboard pages loaded so far.
  virtual void ClearGlobalLoadedLeaderboards() = 0;
  virtual void ClearLoadedLeaderboard(const std::string& name, bool reload) = 0;
  // The first definition whose service id or game name is exactly `name`; null for none.
  virtual cNativeSocialLeaderboard* GetLeaderboardWithName(const std::string& name, bool useScopeFilter,
                                                           eLeaderboardPlayerScope scopeFilter) = 0;
  // The scores arrive later, into the social player registry.
  virtual void GetLeaderboardScores(cNativeSocialLeaderboard& leaderboard) = 0;
  // To the leaderboard `name` resolves to, as for ShowLeaderboard.
  virtual void SubmitScore(const std::string& name, int score, int additionalData) = 0;
  virtual void SubmitAchievement(const std::string& achievementId, double percentageComplete, bool showNotification) = 0;
  // Achievement id -> progress in percent (0 to 100), in one call.
  virtual void SubmitAchievements(const std::map<std::string, double>& achievementProgress, bool showNotification) = 0;
  virtual void ResetAchievements() = 0;
};
