#pragma once
// The Game Center agent. On Android its service calls do nothing (they go to an empty
// wrapper) and it never registers as the process's agent; what it does by itself is read
// the messages a native side would send: the signed-in player, friends and score pages
// into the social player registry, and the leaderboard refresh queue.
#include "social/NativeSocialAgent.h"
#include "social/agents/AgentMessages.h"
#include "social/cNativeSocialManager.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class cGameCenterLeaderboard : public cNativeSocialLeaderboard {
public:
  using cNativeSocialLeaderboard::cNativeSocialLeaderboard;
};

// A score page: four header fields, then groups of five per player.
struct sNativeScorePage {
  struct Entry {
    std::string id, username;
    int score = 0, rank = 0, additionalData = 0;
  };
  std::string leaderboardId;
  int myRank = 0;
  std::vector<Entry> entries;
  // Groups left out: cut short, or with a field that is not an integer.
  int skipped = 0;
};

class cGameCenterManager : public cNativeSocialManager, public NativeSocialAgent {
public:
  using eLeaderboardPlayerScope = cNativeSocialManagerTypes::eLeaderboardPlayerScope;
  using eLeaderboardTimeScope = cNativeSocialManagerTypes::eLeaderboardTimeScope;
  static constexpr const char* m_GCFirstTimeKey = "GC_Logged_In_Before";

  // The service side; every call does nothing on Android.
  class cGameCenterWrapper {
  public:
    explicit cGameCenterWrapper(cGameCenterManager* manager) : m_GameCenterManager(manager) {}
    bool IsAuthenticated(bool) const { return false; }
    void LaunchGameCenter_Account() {}
    void LaunchGameCenter_Game() {}
    void Authenticate() {}
    void GetGameCenterFriends() {}
    void GetGameCenterScores(const cGameCenterLeaderboard&, int, int) {}
    void SubmitGameCenterScore(const std::string& leaderboardName, int, int);
    void SubmitAchievement(const std::string&, double, bool) {}
    void SubmitAchievements(const std::map<std::string, double>&, bool) {}
    void ResetAchievements() {}
    void CreateLeaderboardChallenge(const std::vector<std::string>&) {}
    void CreateAchievementChallenge(const std::vector<std::string>&) {}
    void ShowLeaderboard(const std::string& leaderboard);
    void ShowAchievements() {}
    cGameCenterManager* m_GameCenterManager;
  };

  static inline engine::Event<> OnGCViewDismissed;
  static inline engine::Event<> OnGetFriendsSuccess;
  static inline engine::Event<> OnGetFriendsError;
  static inline engine::Event<> OnGetPlayerDataSuccess;
  static inline engine::Event<> OnGetPlayerDataFailed;
  static inline engine::Event<> OnGetScoreSuccess;
  static inline engine::Event<> OnGetScoreFailed;

  void Awake() override;
  void Start() override;
  bool OnMessage(const std::string& method, const std::string& argument) override;

  std::string SocialName() const override { return "GameCenter"; }
  bool IsLoggedIn() const override { return false; }
  bool IsBusy() const override { return m_LeaderboardStatus != eLeaderboardStatus::STATE_IDLE; }
  void DoLogInButtonAction() override {}
  void DoLogOutButtonAction() override {}
  void ShowGame() override { m_Wrapper->LaunchGameCenter_Game(); }
  void ShowLeaderboard(const std::string& leaderboard) override { m_Wrapper->ShowLeaderboard(leaderboard); }
  void ShowAchievements() override;
  void ClearAllLoadedLeaderboards() override { m_LeaderboardsLoaded.clear(); }
  void ClearGlobalLoadedLeaderboards() override;
  void ClearLoadedLeaderboard(const std::string& name, bool reload) override;
  cNativeSocialLeaderboard* GetLeaderboardWithName(const std::string& name, bool useScopeFilter,
                                                   eLeaderboardPlayerScope scopeFilter) override {
    return GetGCLeaderboardWithName(name, useScopeFilter, scopeFilter);
  }
  void GetLeaderboardScores(cNativeSocialLeaderboard& leaderboard) override;
  void SubmitScore(const std::string& name, int score, int additionalData) override {
    m_Wrapper->SubmitGameCenterScore(name, score, additionalData);
  }
  void SubmitAchievement(const std::string& id, double percent, bool show) override {
    m_Wrapper->SubmitAchievement(id, percent, show);
  }
  void SubmitAchievements(const std::map<std::string, double>& progress, bool show) override {
    m_Wrapper->SubmitAchievements(progress, show);
  }
  void ResetAchievements() override { m_Wrapper->ResetAchievements(); }

  void AddLeaderboard(const std::string& gcName, const std::string& socialName, eLeaderboardPlayerScope playerScope,
                      eLeaderboardTimeScope timeScope);
  void ResolveLeaderboardNames(const std::string& name, std::string& gcName, std::string& socialName) const;
  cGameCenterLeaderboard* GetGCLeaderboardWithName(const std::string& name, bool useScopeFilter,
                                                   eLeaderboardPlayerScope scopeFilter);
  void GetGCLeaderboardScores(cGameCenterLeaderboard* leaderboard);
  void AddLeaderboardToQueue(cGameCenterLeaderboard* leaderboard);
  void GetAllLeaderboardScores();
  void GetLeaderboardScoreWithName(const std::string& name);
  void MarkLeaderboardAsLoaded(const std::string& name, eLeaderboardPlayerScope playerScope);
  void SetLeaderboardStatus(eLeaderboardStatus status);
  void ResetToDefault();
  void Authenticate() { m_Wrapper->Authenticate(); }
  void LaunchGameCenter_Account() { m_Wrapper->LaunchGameCenter_Account(); }

  // The messages with a text to read.
  void onAuthenticationSuccess(const std::string& text);
  void onGetFriendsSuccess(const std::string& text);
  void onGetPlayerDataSuccess(const std::string& text);
  void onGetScoresSuccess(const std::string& text);
  void onGetScoresFailed(const std::string& text);

  // id,username,underage,avatar into the registry's map; null for fewer than four fields
  // or an empty id.
  static std::optional<std::map<std::string, std::string>> ParsePlayer(const std::string& text);
  // Null for fewer than four header fields or a rank that is not an integer.
  static std::optional<sNativeScorePage> ParseScorePage(const std::string& text);

  bool m_AuthenticateOnReturningFromBackground = true;
  float m_TimeTillAuthenticate = 0.0f;
  // A deque: the queue and the loaded list point into it while AddLeaderboard appends.
  std::deque<cGameCenterLeaderboard> m_GCLeaderboardDefinitions;
  std::vector<cGameCenterLeaderboard*> m_LeaderboardQueue;
  std::vector<cGameCenterLeaderboard*> m_LeaderboardsLoaded;
  std::vector<std::string> m_Players;
  eLeaderboardStatus m_LeaderboardStatus = eLeaderboardStatus::STATE_IDLE;
  static inline std::unique_ptr<cGameCenterWrapper> m_Wrapper;

private:
  // A player message: into the registry, logged and skipped when it cannot be read.
  bool AddPlayer(const std::string& text, bool isMe, const char* message);
};
