/*
 * Declares an agent whose service operations are mostly empty bodies with fixed answers, so
 * callers can use the common agent interface without a service behind it. What remains active is
 * the message path, which reads a sign-in and raises the inherited callbacks, and the lookup of
 * leaderboard names in the definitions held here.
 */
#pragma once
// The GameCircle agent: it reads its sign-in and never registers; its scene object
// switches itself off when it wakes, so on Android it hears nothing.
#include "social/NativeSocialAgent.h"
#include "social/cNativeSocialManager.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class cGameCircleManager : public cNativeSocialManager, public NativeSocialAgent {
public:
  using eLeaderboardPlayerScope = cNativeSocialManagerTypes::eLeaderboardPlayerScope;
  static constexpr const char* m_GCFirstTimeKey = "GC_Logged_In_Before";

  void Awake() override;
  bool OnMessage(const std::string& method, const std::string& argument) override;

  std::string SocialName() const override { return "GameCircle"; }
  // Stays false even after onAuthenticationSuccess has run; a sign-in shows only through the
  // callbacks and the remembered player.
  bool IsLoggedIn() const override { return false; }
  bool IsBusy() const override { return false; }
  void DoLogInButtonAction() override {}
  void DoLogOutButtonAction() override {}
  void ShowGame() override {}
  void ShowLeaderboard(const std::string& leaderboard) override;
  void ShowAchievements() override {}
  void ClearAllLoadedLeaderboards() override {}
  void ClearGlobalLoadedLeaderboards() override {}
  void ClearLoadedLeaderboard(const std::string&, bool) override {}
  cNativeSocialLeaderboard* GetLeaderboardWithName(const std::string&, bool, eLeaderboardPlayerScope) override {
    // Null for every name and scope, so callers must check the result before using it.
    return nullptr;
  }
  void GetLeaderboardScores(cNativeSocialLeaderboard&) override {}
  void SubmitScore(const std::string& name, int, int) override;
  void SubmitAchievement(const std::string&, double, bool) override {}
  void SubmitAchievements(const std::map<std::string, double>&, bool) override {}
  void ResetAchievements() override {}

  void ResolveLeaderboardNames(const std::string& name, std::string& gcName, std::string& socialName) const;
  void onAuthenticationSuccess(const std::string& text);
  // id,username,avatar into the registry's map (underage "FALSE"); null when it cannot be read.
  static std::optional<std::map<std::string, std::string>> ParsePlayer(const std::string& text);

  // Order matters: the first entry is the one ShowLeaderboard takes for an empty name.
  std::vector<cNativeSocialLeaderboard> m_GCLeaderboardDefinitions;
  // Ids from readable sign-ins, entered by onAuthenticationSuccess.
  std::vector<std::string> m_Players;
  eLeaderboardStatus m_LeaderboardStatus = eLeaderboardStatus::STATE_IDLE;
};
