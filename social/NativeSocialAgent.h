#pragma once
// The one native game-service agent (Google Play Games on Android), reached only
// through cNativeSocial::Agent.
#include <map>
#include <string>

class NativeSocialAgent {
public:
  virtual ~NativeSocialAgent() = default;

  virtual std::string SocialName() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual void DoLogInButtonAction() = 0;
  virtual void DoLogOutButtonAction() = 0;
  // Opens the service's page of the leaderboard with this service id or game name.
  virtual void ShowLeaderboard(const std::string& leaderboard) = 0;
  virtual void ShowAchievements() = 0;
  // Achievement id -> progress in percent (0 to 100), in one call.
  virtual void SubmitAchievements(const std::map<std::string, double>& achievementProgress, bool showNotification) = 0;
};
