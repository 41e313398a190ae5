/*
 * Implements the whole agent interface inline with fixed answers, so code that talks to an agent
 * runs unchanged when no service is present. It keeps no state, needs no order of calls and raises
 * no events, so nothing may wait for the outcome of a request made here.
 */
#pragma once
// The agent that answers until a real game service registers: not signed in, no
// leaderboards, and every request does nothing.
#include "social/NativeSocialAgent.h"

class NoNativeSocialAgent : public NativeSocialAgent {
public:
  std::string SocialName() const override { return "(null)"; }
  bool IsLoggedIn() const override { return false; }
  bool IsBusy() const override { return false; }
  void DoLogInButtonAction() override {}
  void DoLogOutButtonAction() override {}
  void ShowGame() override {}
  void ShowLeaderboard(const std::string&) override {}
  void ShowAchievements() override {}
  void ClearAllLoadedLeaderboards() override {}
  void ClearGlobalLoadedLeaderboards() override {}
  void ClearLoadedLeaderboard(const std::string&, bool) override {}
  cNativeSocialLeaderboard* GetLeaderboardWithName(const std::string&, bool, eLeaderboardPlayerScope) override {
    // Callers must test for null before GetLeaderboardScores, which takes a reference.
    return nullptr;
  }
  void GetLeaderboardScores(cNativeSocialLeaderboard&) override {}
  void SubmitScore(const std::string&, int, int) override {}
  void SubmitAchievement(const std::string&, double, bool) override {}
  void SubmitAchievements(const std::map<std::string, double>&, bool) override {}
  void ResetAchievements() override {}
};
