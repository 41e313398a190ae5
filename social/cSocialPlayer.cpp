/*
 * Keeps one person's identities, score histories and all-time bests, and compares players by them.
 * The constructor stores the first identity and then lets the registry in
 * Main::SocialPlayerManager build the tables; later score writes reach only cells that already
 * exist. A reported score goes through MergeCell into its history slot and, if asked, on to
 * SetHighscore, which has stricter rules of its own. The registry also tells who Me is and which
 * leaderboards are weekly, and it lends the default picture and the cipher.
 */
#include "social/cSocialPlayer.h"

#include "core/Main.h"
#include "core/save/SimplerAES.h"
#include "social/cSocialPlayerManager.h"

#include <algorithm>

// ---------------------------------------------------------------- identities

cSocialPlayerData::cSocialPlayerData(std::string id, std::string firstName, std::string lastName, SocialTexture avatar,
                                     bool underage)
    : m_ID(std::move(id)),
      m_FirstName(std::move(firstName)),
      m_LastName(std::move(lastName)),
      m_Avatar(std::move(avatar)),
      m_Underage(underage) {}

std::string cSocialPlayerData::FullName() const {
  // Two empty names are equal too, so they give an empty string and not a lone space.
  return m_FirstName == m_LastName ? m_FirstName : m_FirstName + " " + m_LastName;
}

void cSocialPlayerData::AddAdditionalId(const std::string& id) {
  if (id != m_ID && !ContainsAdditionalId(id)) m_AdditionalIDs.push_back(id);
}

bool cSocialPlayerData::ContainsAdditionalId(const std::string& id) const {
  return std::find(m_AdditionalIDs.begin(), m_AdditionalIDs.end(), id) != m_AdditionalIDs.end();
}

std::string cSocialPlayerData::GetAdditionalId(int index) const {
  // The range check has to precede the cast, since a negative index would become a huge size_t.
  if (index < 0 || index >= GetNumberOfAdditioalIds()) return {};
  return m_AdditionalIDs[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------- the player

cSocialPlayer::cSocialPlayer(eSocialType socialType, const std::string& id, const std::string& firstName,
                             const std::string& lastName, SocialTexture avatar) {
  AddSocialAccount(socialType, id, firstName, lastName, std::move(avatar));
  // Without a registry the tables stay empty; as no score setter here creates a leaderboard,
  // scores then read 0 and writes change nothing.
  if (auto* registry = Main::SocialPlayerManager.get()) registry->BuildLeaderboards(m_PlayerScores, m_PlayerHighscores);
}

void cSocialPlayer::AddSocialAccount(eSocialType socialType, const std::string& id, const std::string& firstName,
                                     const std::string& lastName, SocialTexture avatar) {
  // The identity already held keeps its names and picture, and the new id is not linked either.
  if (m_PlayerData.contains(socialType)) return;
  m_PlayerData[socialType] = std::make_shared<cSocialPlayerData>(id, firstName, lastName, std::move(avatar), false);
  // Every identity lists the ids of all the player's other identities.
  std::vector<std::string> ids;
  // Passing on all the ids, not just the new one, links both ways: a player with id A who gains B
  // ends with B listed under A and A under B. Pairs linked earlier are skipped as duplicates.
  for (const auto& [type, data] : m_PlayerData) ids.push_back(data->ID());
  for (const auto& each : ids) AddAdditionalSocialID(each);
}

void cSocialPlayer::AddAdditionalSocialID(const std::string& id) {
  for (auto& [type, data] : m_PlayerData)
    if (data->ID() != id) data->AddAdditionalId(id);
}

void cSocialPlayer::RemoveSocialAccount(eSocialType socialType) {
  if (socialType != SOCIAL_SELF) m_PlayerData.erase(socialType);
}

void cSocialPlayer::AddPlayerDataToPlayer(const SocialPlayerDataMap& playerData) {
  // try_emplace keeps the identity a player already has for a service. Entries taken over are
  // shared pointers, so both maps then refer to one cSocialPlayerData and a change through either
  // shows in both. No ids are cross-linked here.
  for (const auto& [type, data] : playerData) m_PlayerData.try_emplace(type, data);
}

bool cSocialPlayer::IsConnectedToSocialService(eSocialType socialType) const { return m_PlayerData.contains(socialType); }

bool cSocialPlayer::IsConnectedToSocialService(const std::vector<eSocialType>& socialTypes) const {
  // One matching service is enough; an empty list gives false.
  return std::any_of(socialTypes.begin(), socialTypes.end(),
                     [this](eSocialType type) { return IsConnectedToSocialService(type); });
}

namespace {
// The lookup behind the four getters below: it applies read to the service's identity and gives an
// empty string without one. Callers therefore can't tell a missing identity from an empty field.
template <typename Read>
std::string FromIdentity(const SocialPlayerDataMap& map, eSocialType type, Read read) {
  auto it = map.find(type);
  return it == map.end() ? std::string() : read(*it->second);
}
}  // namespace

std::string cSocialPlayer::GetId(eSocialType t) const {
  return FromIdentity(m_PlayerData, t, [](const cSocialPlayerData& d) { return d.ID(); });
}
std::string cSocialPlayer::GetFirstName(eSocialType t) const {
  return FromIdentity(m_PlayerData, t, [](const cSocialPlayerData& d) { return d.FirstName(); });
}
std::string cSocialPlayer::GetLastName(eSocialType t) const {
  return FromIdentity(m_PlayerData, t, [](const cSocialPlayerData& d) { return d.LastName(); });
}
std::string cSocialPlayer::GetFullName(eSocialType t) const {
  return FromIdentity(m_PlayerData, t, [](const cSocialPlayerData& d) { return d.FullName(); });
}

bool cSocialPlayer::GetAvatar(eSocialType socialType, SocialTexture& avatar) const {
  auto it = m_PlayerData.find(socialType);
  if (it == m_PlayerData.end()) return false;
  if (it->second->Avatar()) {
    avatar = it->second->Avatar();
    return true;
  }
  // The default picture stands in only for an identity that has none of its own. HasAvatar ignores
  // it, so it can answer false where this method succeeds.
  auto* registry = Main::SocialPlayerManager.get();
  if (!registry || !registry->HasDefaultTexture()) return false;
  avatar = registry->GetDefaultTexture();
  return true;
}

bool cSocialPlayer::HasAvatar(eSocialType socialType) const {
  auto it = m_PlayerData.find(socialType);
  return it != m_PlayerData.end() && it->second->Avatar() != nullptr;
}

bool cSocialPlayer::CheckForID(const std::string& id) const { return GetPlayerDataForID(id) != nullptr; }

bool cSocialPlayer::CheckForAdditionalID(const std::string& id) const {
  return std::any_of(m_PlayerData.begin(), m_PlayerData.end(),
                     [&](const auto& entry) { return entry.second->ContainsAdditionalId(id); });
}

std::shared_ptr<cSocialPlayerData> cSocialPlayer::GetPlayerDataForID(const std::string& id) const {
  // The search ignores the service: if two identities share an id, the one with the lower
  // eSocialType value wins, as that is the map's order.
  for (const auto& [type, data] : m_PlayerData)
    if (data->ID() == id) return data;
  return nullptr;
}

std::vector<std::string>* cSocialPlayer::GetAdditionalIDsForService(eSocialType socialType) {
  auto it = m_PlayerData.find(socialType);
  // The pointer leads into the identity itself, so it must not outlive that identity, and ids
  // pushed through it skip the checks in AddAdditionalId.
  return it == m_PlayerData.end() ? nullptr : &it->second->AdditionalIDs();
}

void cSocialPlayer::GetAllPlayerData(SocialPlayerDataMap*& playerData, SocialScoreTables*& scores,
                                     SocialHighscores*& highscores) {
  // These are the player's own maps, not copies: writes through them bypass the merge rules, and
  // the pointers last only as long as the player.
  playerData = &m_PlayerData;
  scores = &m_PlayerScores;
  highscores = &m_PlayerHighscores;
}

void cSocialPlayer::AddProfileUID(const std::string& socialId, const std::string& uid) {
  for (auto& [type, data] : m_PlayerData)
    if (data->ID() != socialId) data->AddProfileUID(uid);
}

void cSocialPlayer::GetConnectedServicesIDs(std::map<std::string, std::string>& dict, bool useEncryption, bool) const {
  auto* registry = Main::SocialPlayerManager.get();
  for (const auto& [type, data] : m_PlayerData) {
    // SOCIAL_SELF is the local identity and not a service account, so it is left out. Entries
    // already in dict stay unless a service of the same name overwrites them.
    if (type == SOCIAL_SELF || type == SOCIAL_INVALID) continue;
    const bool encrypt = useEncryption && registry && registry->GetSimplerAESEncryption();
    dict[SocialTypeName(type)] = encrypt ? registry->GetSimplerAESEncryption()->Encrypt(data->ID()) : data->ID();
  }
}

// ---------------------------------------------------------------- scores

const cSocialPlayerScores* cSocialPlayer::GetScoreCell(const std::string& name, int historyIndex) const {
  // find rather than operator[] keeps a mere lookup from creating a leaderboard. Null stands for
  // an unknown name as well as a slot outside the history.
  auto it = m_PlayerScores.find(name);
  if (it == m_PlayerScores.end() || historyIndex < 0 || historyIndex >= static_cast<int>(it->second.size()))
    return nullptr;
  return &it->second[static_cast<size_t>(historyIndex)];
}

cSocialPlayerScores* cSocialPlayer::Cell(const std::string& name, int historyIndex) {
  // Casting const away is allowed because Cell itself is non-const, so the cell belongs to a
  // player that may be changed.
  return const_cast<cSocialPlayerScores*>(GetScoreCell(name, historyIndex));
}

const cSocialPlayerScores* cSocialPlayer::GetHighscoreCell(const std::string& name) const {
  auto it = m_PlayerHighscores.find(name);
  return it == m_PlayerHighscores.end() ? nullptr : &it->second;
}

int cSocialPlayer::GetScore(const std::string& name, int historyIndex) const {
  const auto* cell = GetScoreCell(name, historyIndex);
  return cell ? cell->m_Score : 0;
}

int cSocialPlayer::GetRank(const std::string& name, int historyIndex) const {
  const auto* cell = GetScoreCell(name, historyIndex);
  // A missing cell gives 0, while a cell with no rank yet gives its unset mark of -1, so callers
  // can meet both.
  return cell ? cell->m_NativeRank : 0;
}

int cSocialPlayer::GetHighscore(const std::string& name) const {
  const auto* cell = GetHighscoreCell(name);
  return cell ? cell->m_Score : 0;
}

// Judges the three fields separately, so a lower score can still bring a better rank: a cell with
// score 500 and rank 8, given 400 and rank 3, ends with 500 and rank 3. With write false the
// answer is the same but the cell stays as it was.
bool cSocialPlayer::MergeCell(cSocialPlayerScores& cell, int score, int additionalData, int nativeRank, bool write) {
  bool changed = false;
  if (score > cell.m_Score) {
    changed = true;
    if (write) cell.m_Score = score;
  }
  // Any value replaces an unset -1; a larger one replaces a set one.
  if (additionalData > cell.m_AdditionalData || (cell.m_AdditionalData == -1 && additionalData != -1)) {
    changed = true;
    if (write) cell.m_AdditionalData = additionalData;
  }
  // A smaller rank is the better one.
  if (nativeRank != -1 && (cell.m_NativeRank == -1 || nativeRank < cell.m_NativeRank)) {
    changed = true;
    if (write) cell.m_NativeRank = nativeRank;
  }
  return changed;
}

eSetScoreResult cSocialPlayer::SetScore(int score, const std::string& name, int historyIndex, int additionalData,
                                        int nativeRank, bool updateHighscore, bool ignoreIfWeeklyLeaderboard) {
  auto* cell = Cell(name, historyIndex);
  if (!cell) return eSetScoreResult::NO_CHANGE;
  auto* registry = Main::SocialPlayerManager.get();
  // Without a registry or a definition of that name mode is null, and the cell is written as
  // usual.
  const auto* mode = registry ? registry->GetLeaderboardMode(name) : nullptr;
  // A weekly leaderboard's history is held: compared, never written.
  const bool hold = ignoreIfWeeklyLeaderboard && mode && mode->IsWeeklyTournament();
  // An unchanged cell ends the call, so the all-time best is tried only when the report beats the
  // slot in some field.
  if (!MergeCell(*cell, score, additionalData, nativeRank, !hold)) return eSetScoreResult::NO_CHANGE;
  if (!updateHighscore) return eSetScoreResult::SCORE_UPDATED;
  // The hold covers the history alone; the best can still rise. For a held cell of 300 and a best
  // of 900, a report of 500 passes the comparison, improves neither, and ends as NO_CHANGE if its
  // other fields bring nothing better.
  const auto best = SetHighscore(score, name, additionalData, nativeRank);
  if (best == eSetScoreResult::HIGHSCORE_UPDATED) return best;
  // A held cell changed nothing at all; saying it did would send callers after a change
  // that is not there.
  return hold ? eSetScoreResult::NO_CHANGE : eSetScoreResult::SCORE_UPDATED;
}

eSetScoreResult cSocialPlayer::SetHighscore(int score, const std::string& name, int additionalData, int nativeRank) {
  auto it = m_PlayerHighscores.find(name);
  if (it == m_PlayerHighscores.end()) return eSetScoreResult::NO_CHANGE;
  auto& cell = it->second;
  bool changed = false;
  // Each field is raised by itself, so the best may combine a score from one report with a rank
  // from another.
  if (score > cell.m_Score) {
    cell.m_Score = score;
    changed = true;
  }
  // 0 and -1 never reach the highscore's additional data.
  if (additionalData >= 1 && additionalData > cell.m_AdditionalData) {
    cell.m_AdditionalData = additionalData;
    changed = true;
  }
  // An unset best rank stays unset: only a better one than a known rank is taken.
  if (nativeRank != -1 && nativeRank < cell.m_NativeRank) {
    cell.m_NativeRank = nativeRank;
    return eSetScoreResult::HIGHSCORE_UPDATED;
  }
  return changed ? eSetScoreResult::HIGHSCORE_UPDATED : eSetScoreResult::NO_CHANGE;
}

eSetScoreResult cSocialPlayer::SetScoreFromExternalSource(int score, const std::string& name, int historyIndex,
                                                          int additionalData, int nativeRank, bool updateHighscore,
                                                          bool ignoreIfWeeklyLeaderboard) {
  auto* registry = Main::SocialPlayerManager.get();
  // Me takes the ordinary route so that the weekly hold still applies; for other players
  // ignoreIfWeeklyLeaderboard is not read.
  if (registry && registry->GetMe().get() == this)
    return SetScore(score, name, historyIndex, additionalData, nativeRank, updateHighscore, ignoreIfWeeklyLeaderboard);
  auto* cell = Cell(name, historyIndex);
  // The null test must stay first, as MergeCell takes the cell by reference.
  if (!cell || !MergeCell(*cell, score, additionalData, nativeRank, true)) return eSetScoreResult::NO_CHANGE;
  if (updateHighscore && SetHighscore(score, name, additionalData, nativeRank) == eSetScoreResult::HIGHSCORE_UPDATED)
    return eSetScoreResult::HIGHSCORE_UPDATED;
  return eSetScoreResult::SCORE_UPDATED;
}

void cSocialPlayer::ForceScoreUpdate(int score, const std::string& name, int historyIndex, int additionalData,
                                     int nativeRank) {
  // Overwrites all three fields without comparing, so it can lower a score or unset a rank with
  // -1. The all-time best is not adjusted.
  if (auto* cell = Cell(name, historyIndex)) *cell = {score, additionalData, nativeRank};
}

void cSocialPlayer::ForceHighScoreUpdate(int score, const std::string& name, int additionalData, int nativeRank) {
  auto it = m_PlayerHighscores.find(name);
  // The history is left alone, so a best set here may be lower than a score still in a slot.
  if (it != m_PlayerHighscores.end()) it->second = {score, additionalData, nativeRank};
}

void cSocialPlayer::ResetAllData() {
  m_PlayerGameData.ClearData();
  // Cells are cleared in place because later writes need the names and slots to exist. Identities
  // and m_LastProcessedWeek survive the reset.
  for (auto& [name, history] : m_PlayerScores) std::fill(history.begin(), history.end(), cSocialPlayerScores{});
  for (auto& [name, best] : m_PlayerHighscores) best = {};
}

void cSocialPlayer::MoveAlongWeeklyScores(const std::string& name, int currentWeek) {
  auto it = m_PlayerScores.find(name);
  if (it == m_PlayerScores.end()) return;
  auto& history = it->second;
  // With a last processed week of 10 and a current week of 12, scores 50, 40, 30 become empty, 50,
  // 40 and then empty, empty, 50. If currentWeek is not later, nothing moves. m_LastProcessedWeek
  // must stay put until the caller has shifted each leaderboard, or the remaining ones would not
  // move.
  for (int week = m_LastProcessedWeek; week < currentWeek; ++week) {
    std::shift_right(history.begin(), history.end(), 1);
    // shift_right gives the vacated first slot no defined value, so it has to be cleared. front()
    // also requires a history of at least one slot.
    history.front() = {};
  }
}

// ---------------------------------------------------------------- comparers

namespace {
// Without a registry nobody counts as Me, and tied players then compare as equal.
bool IsMe(const cSocialPlayer* player) {
  auto* registry = Main::SocialPlayerManager.get();
  return registry && registry->GetMe().get() == player;
}

// The ordering both comparers share: values decide first, and tie matters only when they are
// equal. For 900 against 700 the answer is -1 when descending and 1 when ascending.
int CompareValues(const cSocialPlayer* x, const cSocialPlayer* y, int xValue, int yValue, bool descending,
                  eEqualResult tie) {
  // A player must equal itself; otherwise ME_FIRST would put Me before Me, which a sort's ordering
  // does not allow.
  if (x == y) return 0;
  if (xValue != yValue) {
    const bool xFirst = descending ? xValue > yValue : xValue < yValue;
    return xFirst ? -1 : 1;
  }
  switch (tie) {
    case eEqualResult::ME_FIRST: return IsMe(x) ? -1 : IsMe(y) ? 1 : 0;
    // Me after every equal score: the mirror of ME_FIRST, so a sort sees one ordering.
    case eEqualResult::ME_LAST: return IsMe(x) ? 1 : IsMe(y) ? -1 : 0;
    // With 0 the players' relative order is left to the sort, and it is kept only by a stable one.
    default: return 0;
  }
}
}  // namespace

int cSocialPlayer::SortByLeaderboardScoreHelper::Compare(const cSocialPlayer* x, const cSocialPlayer* y) const {
  if (x == y) return 0;
  // A player without this table or slot counts as 0 and so ties with those who really scored 0.
  return CompareValues(x, y, x->GetScore(m_SortLeaderboardName, m_SortHistoryIndex),
                       y->GetScore(m_SortLeaderboardName, m_SortHistoryIndex), m_SortDescending, m_SortEqualResolver);
}

int cSocialPlayer::SortByAllTimeHighscoreHelper::Compare(const cSocialPlayer* x, const cSocialPlayer* y) const {
  if (x == y) return 0;
  return CompareValues(x, y, x->GetHighscore(m_SortLeaderboardName), y->GetHighscore(m_SortLeaderboardName),
                       m_SortDescending, m_SortEqualResolver);
}

cSocialPlayer::SortByLeaderboardScoreHelper cSocialPlayer::SortByLeaderboardScore(const std::string& name,
                                                                                  int historyIndex,
                                                                                  eEqualResult equalResolver,
                                                                                  bool descending) {
  // The braces fill the helper's fields in the order they are declared, so reordering them in the
  // class means changing this line too. The name is copied, so the comparer can outlive the
  // argument.
  return {name, historyIndex, equalResolver, descending};
}

cSocialPlayer::SortByAllTimeHighscoreHelper cSocialPlayer::SortByAllTimeHighscore(const std::string& name,
                                                                                  eEqualResult equalResolver,
                                                                                  bool descending) {
  return {name, equalResolver, descending};
}
