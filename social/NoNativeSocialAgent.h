#pragma once
// The agent that answers until a real game service registers: not signed in, and
// every request does nothing.
#include "social/NativeSocialAgent.h"

class NoNativeSocialAgent final : public NativeSocialAgent {
public:
  std::string SocialName() const override;
  bool IsLoggedIn() const override;
  void DoLogInButtonAction() override;
  void DoLogOutButtonAction() override;
  void ShowLeaderboard(const std::string& leaderboard) override;
  void ShowAchievements() override;
  void SubmitAchievements(const std::map<std::string, double>& achievementProgress, bool showNotification) override;
};
