#pragma once
// The Google Play Games agent: the game's native game service on Android. It calls the
// maker's module by its static methods and hears the results as native messages to its
// scene object ("GoogleServicesManager"); the signed-in player becomes Me's native
// identity. Score pages are not loaded here: the service's own leaderboard page shows them.
#include "core/app/ZelApp_AndroidJava.h"
#include "social/NativeSocialAgent.h"
#include "social/cNativeSocialManager.h"

#include <optional>
#include <string>
#include <vector>

class cGoogleServicesLeaderboard : public cNativeSocialLeaderboard {
public:
  using cNativeSocialLeaderboard::cNativeSocialLeaderboard;
};

class cGoogleServicesManager : public cNativeSocialManager, public NativeSocialAgent {
public:
  using eLeaderboardPlayerScope = cNativeSocialManagerTypes::eLeaderboardPlayerScope;
  static constexpr const char* kModuleClass = "com.zelmont.android.modules.c";
  static constexpr const char* kLoggedInBeforeKey = "GPGS_Logged_In_Before";

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  bool OnMessage(const std::string& method, const std::string& argument) override;

  std::string SocialName() const override { return "GooglePlay"; }
  bool IsLoggedIn() const override { return m_IsSignedIn; }
  bool IsBusy() const override { return m_LeaderboardStatus != eLeaderboardStatus::STATE_IDLE; }
  void DoLogInButtonAction() override;
  void DoLogOutButtonAction() override;
  void ShowGame() override {}
  void ShowLeaderboard(const std::string& leaderboard) override;
  void ShowAchievements() override;
  void ClearAllLoadedLeaderboards() override {}
  void ClearGlobalLoadedLeaderboards() override {}
  void ClearLoadedLeaderboard(const std::string&, bool) override {}
  cNativeSocialLeaderboard* GetLeaderboardWithName(const std::string&, bool, eLeaderboardPlayerScope) override {
    return nullptr;
  }
  void GetLeaderboardScores(cNativeSocialLeaderboard&) override {}
  void SubmitScore(const std::string& name, int score, int additionalData) override;
  void SubmitAchievement(const std::string& achievementId, double percentageComplete, bool showNotification) override;
  void SubmitAchievements(const std::map<std::string, double>& achievementProgress, bool showNotification) override;
  void ResetAchievements() override {}

  // The first definition whose service id or game name is exactly `name`; both empty for none.
  void ResolveLeaderboardNames(const std::string& name, std::string& serviceId, std::string& gameName) const;
  void SetLeaderboardStatus(eLeaderboardStatus status);
  // Forgets the native players this agent added and goes idle.
  void ResetToDefault();

  // The module's messages.
  void onAuthenticationSuccess(const std::string& text);
  void onAuthenticationFailed(const std::string& text);
  void refreshSignInState(const std::string& text);

  // "1.5" whatever the device's language: at most 15 significant digits.
  static std::string FormatPercent(double percent);
  struct SignIn {
    std::string id, displayName, avatar;
  };
  // id,name,avatar; a name with commas keeps them (the id and the Base64 picture have
  // none). Null for fewer than three fields or an empty id.
  static std::optional<SignIn> ParseSignIn(const std::string& text);

  std::vector<cGoogleServicesLeaderboard> m_GPGSLeaderboardDefinitions;
  std::vector<std::string> m_Players;
  eLeaderboardStatus m_LeaderboardStatus = eLeaderboardStatus::STATE_IDLE;
  ZelApp_AndroidJava::JavaClassPtr m_JavaClass;
  static inline bool m_IsSignedIn = false;

private:
  // A module call that fails is logged; the game goes on without the service.
  void CallModule(const std::string& method, const platform::JavaArgs& args = {}) const;
};
