#pragma once
// The one registry of social players, registered as Main::SocialPlayerManager: the
// friends list (Me first until a sort), the global list of a native leaderboard page
// (it only grows), the leaderboard definitions and the default picture. Nothing of it
// is saved.
#include "engine/Component.h"
#include "social/cSocialPlayer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class SimplerAES;

using SocialPlayerList = std::vector<SocialPlayerPtr>;

class cSocialPlayerManager : public engine::Component, public cSocialPlayerManagerTypes {
public:
  // Kept for a score report; nothing fills it.
  struct sPreviousResultScores {
    sPreviousResultScores(SocialPlayerPtr player, int score) : m_Player(std::move(player)), m_Score(score) {}
    SocialPlayerPtr m_Player;
    int32_t m_Score;
  };

  static constexpr const char* m_NewWeeklyScoreKey = "NewWeeklyScoreAchievedKey";
  static constexpr const char* m_NewWeeklyScoreTime = "NewWeeklyScoreAchieveTimeKey";

  cSocialPlayerManager();
  ~cSocialPlayerManager() override;
  void Awake() override;
  void Start() override;

  // Me and connections.
  const SocialPlayerPtr& GetMe() const { return m_Me; }
  bool GetIsConnectedToSocialService(eSocialType socialType) const;
  bool IsConnectedToSocialService(eSocialType socialType) const { return GetIsConnectedToSocialService(socialType); }
  bool IsConnetedToFacebook() const { return GetIsConnectedToSocialService(SOCIAL_FACEBOOK); }
  bool FacebookIsConnected() const { return IsConnetedToFacebook(); }

  // Leaderboard definitions; a lookup ignores letter case, the score tables do not.
  const cLeaderboardModes* GetLeaderboardMode(const std::string& name) const;
  int GetNumberOfLeaderboardModes() const { return static_cast<int>(m_LeaderboardModes.size()); }
  // Fills a new player's tables; a repeated definition name throws.
  void BuildLeaderboards(SocialScoreTables& scores, SocialHighscores& highscores) const;

  // The friends list.
  int GetNumberOfSocialPlayers() const { return static_cast<int>(m_SocialPlayers.size()); }
  SocialPlayerPtr GetPlayerAtIndex(int index) const;
  int GetNumberOfSocialPlayersForSocialService(eSocialType socialType) const;
  int GetNumberOfSocialPlayersForSocialService(const std::vector<eSocialType>& socialTypes) const;
  SocialPlayerPtr GetPlayerAtIndexForSocialService(int index, eSocialType socialType) const;
  SocialPlayerPtr GetPlayerAtIndexForSocialService(int index, const std::vector<eSocialType>& socialTypes) const;
  // Null socialPlayers searches the friends list.
  SocialPlayerPtr GetSocialPlayerWithID(const std::string& id, bool searchAdditionalIDs,
                                        const SocialPlayerList* socialPlayers) const;
  SocialPlayerPtr GetSocialPlayerWithID(const std::string& id, eSocialType socialType) const;
  std::vector<std::string> GetSocialPlayerIds(eSocialType socialType, bool excludeMe) const;
  // A service's report of one player: "id", "username" and "avatar" (Base64 PNG or JPEG)
  // for the native service; "id", "first_name", "last_name" and, for a friend, "installed"
  // for Facebook. Throws std::invalid_argument, changing nothing, without a required key
  // or with a picture that is not Base64.
  void AddSocialPlayer(eSocialType socialType, const std::map<std::string, std::string>& dict, bool isMe);
  void RemoveSocialPlayer(eSocialType socialType, const std::string& id);
  void RemoveSocialPlayer(const SocialPlayerPtr& player);
  void RemoveAllSocialPlayersWithService(eSocialType socialType);

  // Pictures.
  const SocialTexture& GetDefaultTexture() const { return m_DefaultPlayerTexture; }
  bool HasDefaultTexture() const { return m_DefaultPlayerTexture != nullptr; }
  void RefreshAllAvatars(bool force);
  void RefreshAllAvatarsForSocialService(eSocialType socialType, bool force);

  // Sorts, all descending.
  void SortListByScore(const std::string& name, int historyIndex, eEqualResult equalResolver);
  void SortListByAllTimeHighScore(const std::string& name, eEqualResult equalResolver);
  void SortGlobalListByScore(const std::string& name, int historyIndex, eEqualResult equalResolver);
  void SortGlobalListByAllTimeHighScore(const std::string& name, eEqualResult equalResolver);
  void SortListByScore_Highscore(const std::string& name, eEqualResult equalResolver) {
    SortGlobalListByAllTimeHighScore(name, equalResolver);
  }

  // The global list: null unless Me is signed in natively.
  SocialPlayerPtr AddNativeGlobalPlayer(const std::string& id, const std::string& username);
  // With Me missing from the list, Me is counted (and shown) after it.
  int GetNumberOfGlobalNativeSocialPlayers(bool& m_NeedToAddMeAtEnd) const;
  SocialPlayerPtr GetPlayerAtIndexForGlobalNativeService(int index) const;
  void ClearGlobalNativePlayers();
  void SetMyGlobalRank(int rank) { m_MyGlobalNativeRank = rank; }
  int GetMyGlobalRank() const { return m_MyGlobalNativeRank; }
  const SocialPlayerList& GlobalPlayers() const { return m_GlobalSocialPlayers; }

  // Native refresh: signed in and loading a leaderboard.
  bool WaitingForServiceRefresh(eSocialType socialType) const;
  bool IsWaitingForServiceRefresh(eSocialType socialType) const { return WaitingForServiceRefresh(socialType); }

  eSetScoreResult UpdateMyScore(int score, const std::string& name, int historyIndex, int additionalData);
  void ResetAllScores();
  void AlignFriendsScores();
  void SetHasReceivedNewWeeklyHighscore(const SocialPlayerPtr& player, int score);
  void ResetReceivedNewWeeklyHighscore(const SocialPlayerPtr&) {}
  void HasDownloadedDataFromDatabase();
  void MergeSocialPlayer(const SocialPlayerPtr& p1, const std::string& additionalId, bool& bRemove);
  void ReceiveScoresFromDBSync(const std::map<std::string, std::string>&) {}
  SimplerAES* GetSimplerAESEncryption() const { return m_SimplerAESEncryption.get(); }
  // There is no social database to upload to; the store and saves ask anyway.
  void RequestDatabaseUpload() {}
  // Invitable friends and stories belong to the Facebook client.
  bool HasGotInvitableFriends() const { return false; }
  bool IsDownloadingListOfInvitableFriends() const { return false; }
  int GetNumberOfInvitableFriends() const { return 0; }
  void DownloadInvitableFriends() {}
  bool ShareStory(const std::string&, const std::string&, const std::string&, const std::string&) { return false; }

  // Set before the registry wakes; Me's tables are built from them then.
  std::vector<cLeaderboardModes> m_LeaderboardModes;
  SocialTexture m_DefaultPlayerTexture;
  bool m_EncryptAssociatedIDs = false;
  bool m_SyncToDatabaseOnGameSave = true;

private:
  void Sort(SocialPlayerList& list, const std::function<int(const cSocialPlayer*, const cSocialPlayer*)>& compare);

  std::unique_ptr<SimplerAES> m_SimplerAESEncryption;
  SocialPlayerList m_SocialPlayers;
  SocialPlayerList m_GlobalSocialPlayers;
  int32_t m_MyGlobalNativeRank = 1;
  SocialPlayerPtr m_Me;
};
