#pragma once
// The small value types of the social records: the services, a score cell, the
// per-player game data, a leaderboard definition and the registry's result names.
#include <cstdint>
#include <map>
#include <string>

enum eSocialType : int32_t {
  SOCIAL_INVALID = 0,
  SOCIAL_SELF = 1,  // the local identity Me holds from start-up and never loses
  SOCIAL_FACEBOOK = 2,
  SOCIAL_NATIVE = 3,  // the platform's game service
};
// "SOCIAL_FACEBOOK" and so on: the keys of GetConnectedServicesIDs.
const char* SocialTypeName(eSocialType socialType);

// The tie rule of a player comparison, the names of its answers and the answer of a
// score merge; the registry's class carries them (cSocialPlayerManager::eSetScoreResult).
struct cSocialPlayerManagerTypes {
  enum class eEqualResult : int32_t { FIRST_FOUND = 0, ME_FIRST = 1, ME_LAST = 2 };
  enum class eSortResult : int32_t { RETURN_X = -1, RETURN_EQUAL = 0, RETURN_Y = 1 };
  enum class eSetScoreResult : int32_t { NO_CHANGE = 0, SCORE_UPDATED = 1, HIGHSCORE_UPDATED = 2 };
};
using eEqualResult = cSocialPlayerManagerTypes::eEqualResult;
using eSetScoreResult = cSocialPlayerManagerTypes::eSetScoreResult;

// One score cell. 0 is no score; -1 unsets the additional data and the rank.
class cSocialPlayerScores {
public:
  int Score() const { return m_Score; }
  void SetScore(int score) { m_Score = score; }
  int AdditionalData() const { return m_AdditionalData; }
  void SetAdditionalData(int data) { m_AdditionalData = data; }
  int NativeRank() const { return m_NativeRank; }
  void SetNativeRank(int rank) { m_NativeRank = rank; }
  friend bool operator==(const cSocialPlayerScores&, const cSocialPlayerScores&) = default;

  int32_t m_Score = 0;
  int32_t m_AdditionalData = -1;
  int32_t m_NativeRank = -1;  // 1 is the top of the service's leaderboard
};

class cSocialPlayerGameData {
public:
  enum class eUpdateDataRules : int32_t { ALWAYS = 0, ONLY_IF_LARGER = 1, ONLY_IF_SMALLER = 2 };
  static constexpr const char* m_HighestLevelKey = "HighestLevel";

  void ClearData() { m_HighestLevel = 0; }
  void CopyData(const cSocialPlayerGameData* copy) {
    if (copy) m_HighestLevel = copy->m_HighestLevel;
  }
  int GetHighestLevel() const { return m_HighestLevel; }
  void UpdateHighestLevel(int value, eUpdateDataRules updateRule);
  std::map<std::string, std::string> GetDataForSync() const;
  void UpdateDataFromSync(const std::map<std::string, std::string>& dict);

private:
  int32_t m_HighestLevel = 0;
};

// One leaderboard definition, set with the registry.
class cLeaderboardModes {
public:
  cLeaderboardModes() = default;
  cLeaderboardModes(std::string name, bool weekly, int historyLength)
      : m_LeaderboardName(std::move(name)), m_IsWeeklyTournament(weekly), m_HistoryLength(historyLength) {}
  const std::string& Name() const { return m_LeaderboardName; }
  bool IsWeeklyTournament() const { return m_IsWeeklyTournament; }
  int HistoryLength() const { return m_HistoryLength > 0 ? m_HistoryLength : 1; }
  int ShowWeeklyLeaderboardIndex() const { return m_ShowWeeklyLeaderboardIndex; }
  void SetShowWeeklyLeaderboardIndex(int index) { m_ShowWeeklyLeaderboardIndex = index; }

  std::string m_LeaderboardName;
  bool m_IsWeeklyTournament = false;
  int32_t m_HistoryLength = 1;
  int32_t m_ShowWeeklyLeaderboardIndex = -1;
};
