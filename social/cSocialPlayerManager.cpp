#include "social/cSocialPlayerManager.h"

#include "core/Base64.h"
#include "core/Main.h"
#include "core/save/SimplerAES.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "core/save/cSaveDataManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "social/cNativeSocial.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {
// Deleting the statistics forgets the social player's own figures too.
[[maybe_unused]] const int g_StatsDeletedHook = cSaveDataComponent_Stats::OnStatsDeleted.Add([] {
  if (auto* social = Main::SocialPlayerManager.get(); social && social->GetMe()) social->GetMe()->ResetAllData();
});

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

const std::string& Required(const std::map<std::string, std::string>& dict, const char* key) {
  auto it = dict.find(key);
  if (it == dict.end()) throw std::invalid_argument(std::string("social player without \"") + key + "\"");
  return it->second;
}

// "true" in any letter case, blanks around it ignored.
bool ParsesAsTrue(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return false;
  const auto last = text.find_last_not_of(" \t\r\n");
  return EqualsIgnoringCase(text.substr(first, last - first + 1), "true");
}
}  // namespace

cSocialPlayerManager::cSocialPlayerManager() : m_LeaderboardModes{cLeaderboardModes("Main", false, 1)} {}
cSocialPlayerManager::~cSocialPlayerManager() = default;

void cSocialPlayerManager::Awake() {
  Main::Register(Main::SocialPlayerManager, this, "SocialPlayerManager");
  m_EncryptAssociatedIDs = false;
  m_Me = std::make_shared<cSocialPlayer>(SOCIAL_SELF, "Me", "Me", "Me", m_DefaultPlayerTexture);
  m_SocialPlayers.push_back(m_Me);
  m_SimplerAESEncryption = std::make_unique<SimplerAES>();
}

void cSocialPlayerManager::Start() {
  if (Main::SaveDataManager && m_SyncToDatabaseOnGameSave)
    cSaveDataManager::OnGameDataSaved.Add([] {
      if (auto* registry = Main::SocialPlayerManager.get()) registry->RequestDatabaseUpload();
    });
}

bool cSocialPlayerManager::GetIsConnectedToSocialService(eSocialType socialType) const {
  return m_Me && m_Me->IsConnectedToSocialService(socialType);
}

// ---------------------------------------------------------------- definitions

const cLeaderboardModes* cSocialPlayerManager::GetLeaderboardMode(const std::string& name) const {
  for (const auto& mode : m_LeaderboardModes)
    if (EqualsIgnoringCase(mode.Name(), name)) return &mode;
  return nullptr;
}

void cSocialPlayerManager::BuildLeaderboards(SocialScoreTables& scores, SocialHighscores& highscores) const {
  for (const auto& mode : m_LeaderboardModes) {
    if (!scores.try_emplace(mode.Name(), static_cast<size_t>(mode.HistoryLength())).second)
      throw std::logic_error("leaderboard \"" + mode.Name() + "\" defined twice");
    highscores.try_emplace(mode.Name());
  }
}

// ---------------------------------------------------------------- the friends list

SocialPlayerPtr cSocialPlayerManager::GetPlayerAtIndex(int index) const {
  if (index < 0 || index >= GetNumberOfSocialPlayers()) return nullptr;
  return m_SocialPlayers[static_cast<size_t>(index)];
}

int cSocialPlayerManager::GetNumberOfSocialPlayersForSocialService(eSocialType socialType) const {
  return GetNumberOfSocialPlayersForSocialService(std::vector{socialType});
}

int cSocialPlayerManager::GetNumberOfSocialPlayersForSocialService(const std::vector<eSocialType>& socialTypes) const {
  return static_cast<int>(std::count_if(m_SocialPlayers.begin(), m_SocialPlayers.end(),
                                        [&](const auto& p) { return p->IsConnectedToSocialService(socialTypes); }));
}

SocialPlayerPtr cSocialPlayerManager::GetPlayerAtIndexForSocialService(int index, eSocialType socialType) const {
  return GetPlayerAtIndexForSocialService(index, std::vector{socialType});
}

SocialPlayerPtr cSocialPlayerManager::GetPlayerAtIndexForSocialService(int index,
                                                                       const std::vector<eSocialType>& socialTypes) const {
  if (index < 0 || index >= GetNumberOfSocialPlayers()) return nullptr;
  for (const auto& player : m_SocialPlayers)
    if (player->IsConnectedToSocialService(socialTypes) && index-- == 0) return player;
  return nullptr;
}

SocialPlayerPtr cSocialPlayerManager::GetSocialPlayerWithID(const std::string& id, bool searchAdditionalIDs,
                                                            const SocialPlayerList* socialPlayers) const {
  const auto& list = socialPlayers ? *socialPlayers : m_SocialPlayers;
  for (const auto& player : list)
    if (player->CheckForID(id)) return player;
  if (searchAdditionalIDs)
    for (const auto& player : list)
      if (player->CheckForAdditionalID(id)) return player;
  return nullptr;
}

SocialPlayerPtr cSocialPlayerManager::GetSocialPlayerWithID(const std::string& id, eSocialType socialType) const {
  for (const auto& player : m_SocialPlayers)
    if (player->IsConnectedToSocialService(socialType) && player->CheckForID(id)) return player;
  return nullptr;
}

std::vector<std::string> cSocialPlayerManager::GetSocialPlayerIds(eSocialType socialType, bool excludeMe) const {
  std::vector<std::string> ids;
  const std::string mine = m_Me ? m_Me->GetId(socialType) : std::string();
  for (const auto& player : m_SocialPlayers) {
    if (!player->IsConnectedToSocialService(socialType)) continue;
    auto id = player->GetId(socialType);
    if (excludeMe && m_Me && m_Me->IsConnectedToSocialService(socialType) && id == mine) continue;
    ids.push_back(std::move(id));
  }
  return ids;
}

void cSocialPlayerManager::AddSocialPlayer(eSocialType socialType, const std::map<std::string, std::string>& dict,
                                           bool isMe) {
  std::string id, firstName, lastName;
  SocialTexture picture;
  if (socialType == SOCIAL_NATIVE) {
    id = Required(dict, "id");
    firstName = lastName = Required(dict, "username");
    const auto& avatar = Required(dict, "avatar");
    if (!avatar.empty()) {
      auto bytes = Base64::Decode(avatar);
      if (!bytes) throw std::invalid_argument("social player picture is not Base64");
      picture = std::make_shared<engine::Texture2D>(1, 1);
      picture->LoadImage(*bytes);
    }
    // The loader's error picture is exactly 8 x 8: undecodable bytes show the default.
    if (!picture || (picture->width() == engine::Texture2D::kErrorPictureSize &&
                     picture->height() == engine::Texture2D::kErrorPictureSize))
      picture = m_DefaultPlayerTexture;
  } else if (socialType == SOCIAL_FACEBOOK) {
    id = Required(dict, "id");
    firstName = Required(dict, "first_name");
    lastName = Required(dict, "last_name");
    if (!isMe) {
      auto installed = dict.find("installed");
      if (installed == dict.end() || !ParsesAsTrue(installed->second)) return;
    }
  } else {
    return;
  }
  if (auto player = GetSocialPlayerWithID(id, true, nullptr))
    player->AddSocialAccount(socialType, id, firstName, lastName, picture);
  else if (isMe && m_Me)
    m_Me->AddSocialAccount(socialType, id, firstName, lastName, picture);
  else
    m_SocialPlayers.push_back(std::make_shared<cSocialPlayer>(socialType, id, firstName, lastName, picture));
}

void cSocialPlayerManager::RemoveSocialPlayer(eSocialType socialType, const std::string& id) {
  auto player = GetSocialPlayerWithID(id, false, nullptr);
  if (!player) return;
  player->RemoveSocialAccount(socialType);
  if (player->GetNumberOfSocialServices() == 0) RemoveSocialPlayer(player);
}

void cSocialPlayerManager::RemoveSocialPlayer(const SocialPlayerPtr& player) {
  if (!player) return;
  auto it = std::find(m_SocialPlayers.begin(), m_SocialPlayers.end(), player);
  if (it != m_SocialPlayers.end()) m_SocialPlayers.erase(it);
}

void cSocialPlayerManager::RemoveAllSocialPlayersWithService(eSocialType socialType) {
  if (socialType == SOCIAL_SELF) return;
  for (const auto& id : GetSocialPlayerIds(socialType, false)) RemoveSocialPlayer(socialType, id);
}

// ---------------------------------------------------------------- pictures and sorts

void cSocialPlayerManager::RefreshAllAvatars(bool force) {
  for (const auto& player : m_SocialPlayers) player->UpdateAvatar(force);
}

void cSocialPlayerManager::RefreshAllAvatarsForSocialService(eSocialType socialType, bool force) {
  for (const auto& player : m_SocialPlayers)
    if (player->IsConnectedToSocialService(socialType)) player->UpdateAvatar(force);
}

void cSocialPlayerManager::Sort(SocialPlayerList& list,
                                const std::function<int(const cSocialPlayer*, const cSocialPlayer*)>& compare) {
  std::sort(list.begin(), list.end(), [&](const auto& x, const auto& y) { return compare(x.get(), y.get()) < 0; });
}

void cSocialPlayerManager::SortListByScore(const std::string& name, int historyIndex, eEqualResult equalResolver) {
  auto comparer = cSocialPlayer::SortByLeaderboardScore(name, historyIndex, equalResolver, true);
  Sort(m_SocialPlayers, [&](auto* x, auto* y) { return comparer.Compare(x, y); });
}

void cSocialPlayerManager::SortListByAllTimeHighScore(const std::string& name, eEqualResult equalResolver) {
  auto comparer = cSocialPlayer::SortByAllTimeHighscore(name, equalResolver, true);
  Sort(m_SocialPlayers, [&](auto* x, auto* y) { return comparer.Compare(x, y); });
}

void cSocialPlayerManager::SortGlobalListByScore(const std::string& name, int historyIndex, eEqualResult equalResolver) {
  auto comparer = cSocialPlayer::SortByLeaderboardScore(name, historyIndex, equalResolver, true);
  Sort(m_GlobalSocialPlayers, [&](auto* x, auto* y) { return comparer.Compare(x, y); });
}

void cSocialPlayerManager::SortGlobalListByAllTimeHighScore(const std::string& name, eEqualResult equalResolver) {
  auto comparer = cSocialPlayer::SortByAllTimeHighscore(name, equalResolver, true);
  Sort(m_GlobalSocialPlayers, [&](auto* x, auto* y) { return comparer.Compare(x, y); });
}

// ---------------------------------------------------------------- the global list

SocialPlayerPtr cSocialPlayerManager::AddNativeGlobalPlayer(const std::string& id, const std::string& username) {
  if (!GetIsConnectedToSocialService(SOCIAL_NATIVE)) return nullptr;
  if (auto known = GetSocialPlayerWithID(id, false, &m_GlobalSocialPlayers)) return known;
  auto player = std::make_shared<cSocialPlayer>(SOCIAL_NATIVE, id, username, username, nullptr);
  m_GlobalSocialPlayers.push_back(player);
  return player;
}

int cSocialPlayerManager::GetNumberOfGlobalNativeSocialPlayers(bool& m_NeedToAddMeAtEnd) const {
  m_NeedToAddMeAtEnd = false;
  if (!GetIsConnectedToSocialService(SOCIAL_NATIVE)) return 0;
  const auto mine = m_Me->GetId(SOCIAL_NATIVE);
  const auto count = static_cast<int>(m_GlobalSocialPlayers.size());
  for (const auto& player : m_GlobalSocialPlayers)
    if (player->IsConnectedToSocialService(SOCIAL_NATIVE) && player->GetId(SOCIAL_NATIVE) == mine) return count;
  m_NeedToAddMeAtEnd = true;
  return count + 1;
}

SocialPlayerPtr cSocialPlayerManager::GetPlayerAtIndexForGlobalNativeService(int index) const {
  const auto count = static_cast<int>(m_GlobalSocialPlayers.size());
  if (index >= 0 && index < count) return m_GlobalSocialPlayers[static_cast<size_t>(index)];
  return index == count ? m_Me : nullptr;
}

void cSocialPlayerManager::ClearGlobalNativePlayers() {
  if (!m_GlobalSocialPlayers.empty()) cNativeSocial::Agent().ClearGlobalLoadedLeaderboards();
}

bool cSocialPlayerManager::WaitingForServiceRefresh(eSocialType socialType) const {
  if (socialType != SOCIAL_NATIVE) return false;
  auto& agent = cNativeSocial::Agent();
  return agent.IsLoggedIn() && agent.IsBusy();
}

// ---------------------------------------------------------------- scores and merges

eSetScoreResult cSocialPlayerManager::UpdateMyScore(int score, const std::string& name, int historyIndex,
                                                    int additionalData) {
  if (!m_Me) return eSetScoreResult::NO_CHANGE;
  const auto result = m_Me->SetScore(score, name, historyIndex, additionalData, -1, true, false);
  if (result == eSetScoreResult::NO_CHANGE) return result;
  if (m_Me->IsConnectedToSocialService(SOCIAL_NATIVE)) cNativeSocial::Agent().SubmitScore(name, score, additionalData);
  return result;
}

void cSocialPlayerManager::ResetAllScores() {
  if (!m_Me) return;
  for (const auto& mode : m_LeaderboardModes) {
    for (int i = 0; i < mode.HistoryLength(); ++i) m_Me->ForceScoreUpdate(0, mode.Name(), i, -1, -1);
    m_Me->ForceHighScoreUpdate(0, mode.Name(), -1, -1);
  }
}

void cSocialPlayerManager::AlignFriendsScores() {
  for (const auto& mode : m_LeaderboardModes) {
    if (!mode.IsWeeklyTournament()) continue;
    for (const auto& player : m_SocialPlayers)
      if (player != m_Me && player->IsConnectedToSocialService(SOCIAL_FACEBOOK))
        player->MoveAlongWeeklyScores(mode.Name(), 0);
  }
}

void cSocialPlayerManager::SetHasReceivedNewWeeklyHighscore(const SocialPlayerPtr& player, int score) {
  if (!player || player != m_Me) return;
  engine::PlayerPrefs::SetInt(m_NewWeeklyScoreKey, score);
  engine::PlayerPrefs::SetInt(m_NewWeeklyScoreTime, 0);
}

void cSocialPlayerManager::HasDownloadedDataFromDatabase() {
  SocialPlayerList removals;
  const size_t count = m_SocialPlayers.size();
  for (size_t i = 0; i < count && i < m_SocialPlayers.size(); ++i) {
    auto p = m_SocialPlayers[i];
    auto* linked = p->GetAdditionalIDsForService(SOCIAL_FACEBOOK);
    if (!linked) continue;
    for (auto id : std::vector<std::string>(*linked)) {
      if (m_EncryptAssociatedIDs && m_SimplerAESEncryption) id = m_SimplerAESEncryption->Decrypt(id);
      if (p->CheckForID(id)) continue;
      bool remove = false;
      MergeSocialPlayer(p, id, remove);
      if (remove) removals.push_back(p);
      break;
    }
  }
  constexpr size_t kMaxRemovals = 10000;
  for (size_t i = 0; i < removals.size() && i < kMaxRemovals; ++i) RemoveSocialPlayer(removals[i]);
}

void cSocialPlayerManager::MergeSocialPlayer(const SocialPlayerPtr& p1, const std::string& additionalId, bool& bRemove) {
  bRemove = false;
  if (!p1) return;
  auto target = GetSocialPlayerWithID(additionalId, false, nullptr);
  if (!target || target == p1) return;
  SocialPlayerDataMap* identities = nullptr;
  SocialScoreTables* scores = nullptr;
  SocialHighscores* highscores = nullptr;
  p1->GetAllPlayerData(identities, scores, highscores);
  target->AddPlayerDataToPlayer(*identities);
  for (const auto& [name, history] : *scores)
    for (size_t i = 0; i < history.size(); ++i)
      target->SetScore(history[i].m_Score, name, static_cast<int>(i), history[i].m_AdditionalData,
                       history[i].m_NativeRank, true, false);
  for (const auto& [name, best] : *highscores)
    target->SetHighscore(best.m_Score, name, best.m_AdditionalData, best.m_NativeRank);
  for (auto type : {SOCIAL_INVALID, SOCIAL_FACEBOOK, SOCIAL_NATIVE}) p1->RemoveSocialAccount(type);
  bRemove = p1->GetNumberOfSocialServices() == 0;
  if (p1 == m_Me) m_Me = target;
}
