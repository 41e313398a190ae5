#pragma once
// One person the social services know: the local player (Me), a friend or a global
// leaderboard entry. At most one identity per service, and per leaderboard a score
// history (slot 0 the current period) with an all-time best. Held in memory only.
#include "social/cSocialPlayerScores.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

using SocialTexture = std::shared_ptr<engine::Texture2D>;

// One identity of a player on one service.
class cSocialPlayerData {
public:
  cSocialPlayerData(std::string id, std::string firstName, std::string lastName, SocialTexture avatar, bool underage);

  const std::string& ID() const { return m_ID; }
  const std::string& FirstName() const { return m_FirstName; }
  const std::string& LastName() const { return m_LastName; }
  const SocialTexture& Avatar() const { return m_Avatar; }
  void SetAvatar(SocialTexture avatar) { m_Avatar = std::move(avatar); }
  bool Underage() const { return m_Underage; }
  void SetUnderage(bool underage) { m_Underage = underage; }
  const std::string& ProfileUID() const { return m_ProfileUID; }
  std::vector<std::string>& AdditionalIDs() { return m_AdditionalIDs; }
  const std::vector<std::string>& AdditionalIDs() const { return m_AdditionalIDs; }

  // A native identity carries its user name as both names; it shows once.
  std::string FullName() const;
  // Linked ids never hold the identity's own id, nor one id twice.
  void AddAdditionalId(const std::string& id);
  bool ContainsAdditionalId(const std::string& id) const;
  std::string GetAdditionalId(int index) const;
  int GetNumberOfAdditioalIds() const { return static_cast<int>(m_AdditionalIDs.size()); }
  void AddProfileUID(const std::string& uid) { m_ProfileUID = uid; }

private:
  std::string m_ID;
  std::vector<std::string> m_AdditionalIDs;
  std::string m_ProfileUID;
  std::string m_FirstName, m_LastName;
  SocialTexture m_Avatar;
  bool m_Underage = false;
};

using SocialPlayerDataMap = std::map<eSocialType, std::shared_ptr<cSocialPlayerData>>;
using SocialScoreTables = std::map<std::string, std::vector<cSocialPlayerScores>>;
using SocialHighscores = std::map<std::string, cSocialPlayerScores>;

class cSocialPlayer {
public:
  cSocialPlayer(eSocialType socialType, const std::string& id, const std::string& firstName,
                const std::string& lastName, SocialTexture avatar);
  virtual ~cSocialPlayer() = default;
  // The general comparison; no sort uses it.
  virtual int CompareTo(const void*) const { return -1; }

  // Identities. A second identity of a service the player holds is dropped.
  void AddSocialAccount(eSocialType socialType, const std::string& id, const std::string& firstName,
                        const std::string& lastName, SocialTexture avatar);
  void AddAdditionalSocialID(const std::string& id);
  // The local identity stays; the others keep the removed id among their linked ids.
  void RemoveSocialAccount(eSocialType socialType);
  void AddPlayerDataToPlayer(const SocialPlayerDataMap& playerData);
  bool IsConnectedToSocialService(eSocialType socialType) const;
  bool IsConnectedToSocialService(const std::vector<eSocialType>& socialTypes) const;
  int GetNumberOfSocialServices() const { return static_cast<int>(m_PlayerData.size()); }
  std::string GetId(eSocialType socialType) const;
  std::string GetFirstName(eSocialType socialType) const;
  std::string GetLastName(eSocialType socialType) const;
  std::string GetFullName(eSocialType socialType) const;
  // False, avatar untouched, without an identity of the service or any picture for it.
  bool GetAvatar(eSocialType socialType, SocialTexture& avatar) const;
  bool HasAvatar(eSocialType socialType) const;
  // Pictures arrive with their identities; there is nothing to refresh.
  void UpdateAvatar(bool) {}
  bool CheckForID(const std::string& id) const;
  bool CheckForAdditionalID(const std::string& id) const;
  std::shared_ptr<cSocialPlayerData> GetPlayerDataForID(const std::string& id) const;
  std::vector<std::string>* GetAdditionalIDsForService(eSocialType socialType);
  void GetAllPlayerData(SocialPlayerDataMap*& playerData, SocialScoreTables*& scores, SocialHighscores*& highscores);
  void AddProfileUID(const std::string& socialId, const std::string& uid);
  // Service member name -> id (encrypted with the registry's cipher when asked).
  void GetConnectedServicesIDs(std::map<std::string, std::string>& dict, bool useEncryption, bool includeFacebookID) const;

  // Scores; leaderboard names match the tables exactly. Missing tables or slots read 0.
  int GetScore(const std::string& name, int historyIndex) const;
  int GetRank(const std::string& name, int historyIndex) const;
  int GetHighscore(const std::string& name) const;
  int GetScore_Highscore(const std::string& name) const { return GetHighscore(name); }
  const cSocialPlayerScores* GetScoreCell(const std::string& name, int historyIndex) const;
  const cSocialPlayerScores* GetHighscoreCell(const std::string& name) const;
  eSetScoreResult SetScore(int score, const std::string& name, int historyIndex, int additionalData, int nativeRank,
                           bool updateHighscore, bool ignoreIfWeeklyLeaderboard);
  eSetScoreResult SetHighscore(int score, const std::string& name, int additionalData, int nativeRank);
  eSetScoreResult SetScore_Highscore(int score, const std::string& name, int additionalData, int nativeRank) {
    return SetHighscore(score, name, additionalData, nativeRank);
  }
  // Scores read from a game service: a friend's cell is always written, never held.
  eSetScoreResult SetScoreFromExternalSource(int score, const std::string& name, int historyIndex, int additionalData,
                                             int nativeRank, bool updateHighscore, bool ignoreIfWeeklyLeaderboard);
  void ForceScoreUpdate(int score, const std::string& name, int historyIndex, int additionalData, int nativeRank);
  void ForceHighScoreUpdate(int score, const std::string& name, int additionalData, int nativeRank);
  // Forgets the player's progress: highest level and every score cell.
  void ResetAllData();
  // Shifts the history one slot back per week from the last processed week up to
  // currentWeek - 1; the caller records the week it reached.
  void MoveAlongWeeklyScores(const std::string& name, int currentWeek);
  int GetLastProcessedWeek() const { return m_LastProcessedWeek; }
  void SetLastProcessedWeek(int week) { m_LastProcessedWeek = week; }
  cSocialPlayerGameData& GetPlayerGameData() { return m_PlayerGameData; }

  // Comparers for the registry's sorts: a negative answer puts x first.
  class SortByLeaderboardScoreHelper {
  public:
    int Compare(const cSocialPlayer* x, const cSocialPlayer* y) const;
    std::string m_SortLeaderboardName;
    int m_SortHistoryIndex = 0;
    eEqualResult m_SortEqualResolver = eEqualResult::FIRST_FOUND;
    bool m_SortDescending = true;
  };
  class SortByAllTimeHighscoreHelper {
  public:
    int Compare(const cSocialPlayer* x, const cSocialPlayer* y) const;
    std::string m_SortLeaderboardName;
    eEqualResult m_SortEqualResolver = eEqualResult::FIRST_FOUND;
    bool m_SortDescending = true;
  };
  static SortByLeaderboardScoreHelper SortByLeaderboardScore(const std::string& name, int historyIndex,
                                                             eEqualResult equalResolver, bool descending);
  static SortByAllTimeHighscoreHelper SortByAllTimeHighscore(const std::string& name, eEqualResult equalResolver,
                                                             bool descending);

private:
  cSocialPlayerScores* Cell(const std::string& name, int historyIndex);
  // Steps 3 to 6 of a history merge; `write` false compares without storing.
  bool MergeCell(cSocialPlayerScores& cell, int score, int additionalData, int nativeRank, bool write);

  SocialPlayerDataMap m_PlayerData;
  SocialScoreTables m_PlayerScores;
  SocialHighscores m_PlayerHighscores;
  int m_LastProcessedWeek = 0;
  cSocialPlayerGameData m_PlayerGameData;
};

using SocialPlayerPtr = std::shared_ptr<cSocialPlayer>;
