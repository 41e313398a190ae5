/*
 * Keeps the leaderboard definitions and known players of a Game Center session and turns native
 * messages into registry updates and events. OnMessage picks a handler by name, and the handlers
 * parse comma-separated text. A score request sets the leaderboard status, and the reply is read
 * by that status, because the page does not say whether it is global. The queue and the loaded
 * list hold pointers into m_GCLeaderboardDefinitions, so its elements must stay in place while
 * listed there.
 */
#include "social/agents/cGameCenterManager.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "social/cSocialPlayerManager.h"

#include <algorithm>
#include <stdexcept>

using namespace social_agents;

namespace {
template <typename T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// ---------------------------------------------------------------- the wrapper

void cGameCenterManager::cGameCenterWrapper::SubmitGameCenterScore(const std::string& leaderboardName, int, int) {
  std::string gcName, socialName;
  m_GameCenterManager->ResolveLeaderboardNames(leaderboardName, gcName, socialName);
}

void cGameCenterManager::cGameCenterWrapper::ShowLeaderboard(const std::string& leaderboard) {
  std::string gcName, socialName;
  m_GameCenterManager->ResolveLeaderboardNames(leaderboard, gcName, socialName);
}

// ---------------------------------------------------------------- Game Center

void cGameCenterManager::Awake() {
  Main::Register(Main::GameCenterManager, this, "GameCenterManager");
  // Score requests use the wrapper without a null check, so it has to exist before any of them.
  m_Wrapper = std::make_unique<cGameCenterWrapper>(this);
}

void cGameCenterManager::Start() {
  // Zero is written only when the key is absent, so a first sign-in recorded by MarkFirstSignIn
  // survives later launches.
  if (!engine::PlayerPrefs::HasKey(m_GCFirstTimeKey)) engine::PlayerPrefs::SetInt(m_GCFirstTimeKey, 0);
}

bool cGameCenterManager::OnMessage(const std::string& method, const std::string& argument) {
  if (method == "onAuthenticationSuccess") onAuthenticationSuccess(argument);
  else if (method == "onAuthenticationFailed") OnAuthenticatedFailed();
  else if (method == "onGCViewDismissed") OnGCViewDismissed();
  else if (method == "onGetFriendsSuccess") onGetFriendsSuccess(argument);
  else if (method == "onGetFriendsError") OnGetFriendsError();
  else if (method == "onGetPlayerDataSuccess") onGetPlayerDataSuccess(argument);
  else if (method == "onGetPlayerDataFailed") OnGetPlayerDataFailed();
  else if (method == "onGetScoresSuccess") onGetScoresSuccess(argument);
  else if (method == "onGetScoresFailed") onGetScoresFailed(argument);
  else if (method == "onSubmitScoreSuccess") OnSubmitScoreSuccess();
  else if (method == "onSubmitScoreFailed") OnSubmitScoreFailed();
  else if (method == "onAchievementProgressChanged") OnAchievementProgressChanged();
  else if (method == "onAchievementsReset") OnAchievementsResetSuccess();
  else if (method == "onAchievementsResetFailed") OnAchievementsResetFailed();
  else if (method == "onCreateChallengeSuccess") {
  } else if (method == "onCreateChallengeFailed") ShowGame();
  else return false;
  // True means that the method name was recognised, even when its handler rejected the argument.
  return true;
}

void cGameCenterManager::ShowAchievements() {
  if (m_LeaderboardStatus == eLeaderboardStatus::STATE_IDLE) Authenticate();
  else m_Wrapper->ShowAchievements();
}

void cGameCenterManager::ClearGlobalLoadedLeaderboards() {
  // Only the loaded marks go; the definitions and the queue stay.
  std::erase_if(m_LeaderboardsLoaded,
                [](const auto* d) { return d->m_PlayerScope == eLeaderboardPlayerScope::COLLECTION_GLOBAL; });
}

void cGameCenterManager::ClearLoadedLeaderboard(const std::string& name, bool reload) {
  auto* definition = FindLeaderboard(m_GCLeaderboardDefinitions, name);
  if (!definition) return;
  std::erase(m_LeaderboardsLoaded, definition);
  // A reload is queued directly, without the CanLeaderboardBeRefreshed test that
  // AddLeaderboardToQueue applies.
  if (reload) m_LeaderboardQueue.push_back(definition);
}

void cGameCenterManager::GetLeaderboardScores(cNativeSocialLeaderboard& leaderboard) {
  // A leaderboard that belongs to another agent's type gives null in the cast and is ignored.
  if (auto* definition = dynamic_cast<cGameCenterLeaderboard*>(&leaderboard)) GetGCLeaderboardScores(definition);
}

void cGameCenterManager::AddLeaderboard(const std::string& gcName, const std::string& socialName,
                                        eLeaderboardPlayerScope playerScope, eLeaderboardTimeScope timeScope) {
  // The first definition of a gcName wins, even if a later one has another scope. The social name
  // is not checked, so several definitions may share it.
  for (const auto& definition : m_GCLeaderboardDefinitions)
    if (definition.m_Name == gcName) return;
  m_GCLeaderboardDefinitions.emplace_back(gcName, socialName, playerScope, timeScope);
}

void cGameCenterManager::ResolveLeaderboardNames(const std::string& name, std::string& gcName,
                                                 std::string& socialName) const {
  const auto* definition = FindLeaderboard(m_GCLeaderboardDefinitions, name);
  // An unknown name empties both outputs, so no earlier contents are left in them.
  gcName = definition ? definition->m_Name : std::string();
  socialName = definition ? definition->m_LinkToLeaderboardName : std::string();
}

cGameCenterLeaderboard* cGameCenterManager::GetGCLeaderboardWithName(const std::string& name, bool useScopeFilter,
                                                                     eLeaderboardPlayerScope scopeFilter) {
  for (auto& definition : m_GCLeaderboardDefinitions) {
    // When a global and a friends-only definition share a social name, the filter decides which is
    // found; without it the first one added is returned.
    if (useScopeFilter && definition.m_PlayerScope != scopeFilter) continue;
    if (definition.m_Name == name || definition.m_LinkToLeaderboardName == name) return &definition;
  }
  return nullptr;
}

void cGameCenterManager::GetGCLeaderboardScores(cGameCenterLeaderboard* leaderboard) {
  if (!leaderboard) return;
  // The status must be set before the request goes out, because onGetScoresSuccess derives the
  // page's scope from it.
  SetLeaderboardStatus(leaderboard->m_PlayerScope == eLeaderboardPlayerScope::COLLECTION_GLOBAL
                           ? eLeaderboardStatus::STATE_REQUESTING_GLOBAL
                           : eLeaderboardStatus::STATE_REQUESTING);
  m_Wrapper->GetGameCenterScores(*leaderboard, 1, 25);
}

void cGameCenterManager::AddLeaderboardToQueue(cGameCenterLeaderboard* leaderboard) {
  // Null is accepted because FindLeaderboard returns it for an unknown name. A board that is
  // already queued or not yet due for a refresh is left out.
  if (leaderboard && !Contains(m_LeaderboardQueue, leaderboard) && leaderboard->CanLeaderboardBeRefreshed())
    m_LeaderboardQueue.push_back(leaderboard);
}

void cGameCenterManager::GetAllLeaderboardScores() {
  for (auto& definition : m_GCLeaderboardDefinitions) AddLeaderboardToQueue(&definition);
}

void cGameCenterManager::GetLeaderboardScoreWithName(const std::string& name) {
  AddLeaderboardToQueue(FindLeaderboard(m_GCLeaderboardDefinitions, name));
}

void cGameCenterManager::MarkLeaderboardAsLoaded(const std::string& name, eLeaderboardPlayerScope playerScope) {
  auto* definition = GetGCLeaderboardWithName(name, true, playerScope);
  if (!definition) return;
  definition->LeaderboardHasRefreshed();
  if (!Contains(m_LeaderboardsLoaded, definition)) m_LeaderboardsLoaded.push_back(definition);
  // Removing the board from the queue completes its request; std::erase also drops repeated
  // entries.
  std::erase(m_LeaderboardQueue, definition);
}

void cGameCenterManager::SetLeaderboardStatus(eLeaderboardStatus status) {
  // The timer restarts only on a real change, so setting the same status again does not extend a
  // running time-out.
  if (status != m_LeaderboardStatus) m_TimeOutTimer = 0.0f;
  m_LeaderboardStatus = status;
}

void cGameCenterManager::ResetToDefault() {
  // The registry entries are removed first, since m_Players is the only list of ids to remove.
  if (auto* registry = Main::SocialPlayerManager.get())
    for (const auto& id : m_Players) registry->RemoveSocialPlayer(SOCIAL_NATIVE, id);
  m_Players.clear();
  m_LeaderboardsLoaded.clear();
  m_LeaderboardQueue.clear();
  SetLeaderboardStatus(eLeaderboardStatus::STATE_IDLE);
  engine::Resources::UnloadUnusedAssets();
}

// ---------------------------------------------------------------- messages

std::optional<std::map<std::string, std::string>> cGameCenterManager::ParsePlayer(const std::string& text) {
  const auto fields = SplitFields(text, ',');
  // Four fields are required and further ones are ignored. The id may not be empty, because it is
  // the key for remembering and removing the player.
  if (fields.size() < 4 || fields[0].empty()) return std::nullopt;
  return std::map<std::string, std::string>{
      {"id", fields[0]}, {"username", fields[1]}, {"underage", fields[2]}, {"avatar", fields[3]}};
}

bool cGameCenterManager::AddPlayer(const std::string& text, bool isMe, const char* message) {
  const auto player = ParsePlayer(text);
  if (!player) {
    engine::Log::Warning("[GameCenter] ({0}) Skipped a player text without id, name, age and picture", message);
    return false;
  }
  // The id is remembered even if the registry then refuses the player. True therefore means that
  // the text was readable, not that the player was added.
  RememberPlayer(m_Players, player->at("id"));
  AddNativePlayer(*player, isMe, "GameCenter", message);
  return true;
}

void cGameCenterManager::onAuthenticationSuccess(const std::string& text) {
  // An unreadable player stops the sign-in here, before the first-time flag is spent or an event
  // is raised. On a first sign-in its own event comes before the regular one.
  if (!AddPlayer(text, true, "onAuthenticationSuccess")) return;
  if (MarkFirstSignIn(m_GCFirstTimeKey)) OnFirstEverAuthenticatedSuccess();
  OnAuthenticatedSuccess();
  if (m_AutoGetScores) GetAllLeaderboardScores();
}

void cGameCenterManager::onGetFriendsSuccess(const std::string& text) {
  if (text.empty()) return;
  // These are bare ids, so they are only remembered and no registry entry is made. "a||b"
  // remembers two.
  for (const auto& id : SplitFields(text, '|'))
    if (!id.empty()) RememberPlayer(m_Players, id);
  OnGetFriendsSuccess();
}

void cGameCenterManager::onGetPlayerDataSuccess(const std::string& text) {
  if (AddPlayer(text, false, "onGetPlayerDataSuccess")) OnGetPlayerDataSuccess();
}

std::optional<sNativeScorePage> cGameCenterManager::ParseScorePage(const std::string& text) {
  const auto fields = SplitFields(text, ',');
  if (fields.size() < 4) return std::nullopt;
  const auto myRank = ParseInt(fields[3]);
  if (!myRank) return std::nullopt;
  sNativeScorePage page{fields[0], *myRank, {}, 0};
  // After four header fields come groups of five: id, name, score, rank and additional data.
  // "lb,x,y,7,p1,Ann,500,3,0" gives my rank 7 and one entry with score 500 and rank 3. A header
  // alone is a valid page without entries.
  for (size_t k = 4; k < fields.size(); k += 5) {
    if (k + 4 >= fields.size()) {
      ++page.skipped;  // a group cut short
      break;
    }
    const auto score = ParseInt(fields[k + 2]), rank = ParseInt(fields[k + 3]), data = ParseInt(fields[k + 4]);
    if (fields[k].empty() || !score || !rank || !data) {
      // A group with an empty id or a bad number is counted and passed over; the next group still
      // starts five fields on.
      ++page.skipped;
      continue;
    }
    page.entries.push_back({fields[k], fields[k + 1], *score, *rank, *data});
  }
  return page;
}

void cGameCenterManager::onGetScoresSuccess(const std::string& text) {
  // The scope must be read now, since the status is set back to idle further down.
  const bool global = m_LeaderboardStatus == eLeaderboardStatus::STATE_REQUESTING_GLOBAL;
  const auto scope = global ? eLeaderboardPlayerScope::COLLECTION_GLOBAL : eLeaderboardPlayerScope::COLLECTION_FRIENDS_ONLY;
  const auto page = ParseScorePage(text);
  auto* registry = Main::SocialPlayerManager.get();
  if (!page) {
    engine::Log::Warning("[GameCenter] (onGetScoresSuccess) Skipped a score page without its header");
  } else if (registry) {
    if (page->skipped > 0)
      engine::Log::Warning("[GameCenter] (onGetScoresSuccess) Skipped {0} broken entries of \"{1}\"", page->skipped,
                           page->leaderboardId);
    const auto* definition = GetGCLeaderboardWithName(page->leaderboardId, true, scope);
    const std::string name = definition ? definition->m_LinkToLeaderboardName : std::string();
    for (const auto& entry : page->entries) {
      // A global page creates players for its entries, while a friends page updates only players
      // the registry already knows.
      auto player = global ? registry->AddNativeGlobalPlayer(entry.id, entry.username)
                           : registry->GetSocialPlayerWithID(entry.id, SOCIAL_NATIVE);
      if (player)
        player->SetScoreFromExternalSource(entry.score, name, 0, entry.additionalData, entry.rank, true, !global);
    }
    if (global) registry->SetMyGlobalRank(page->myRank);
  }
  // A readable page is marked as loaded even without a registry. An unreadable one marks nothing,
  // yet the status still returns to idle so that it does not stay stuck on this request.
  if (page) MarkLeaderboardAsLoaded(page->leaderboardId, scope);
  // Idle is set before the event, so a handler that starts another request does not have its new
  // status overwritten.
  SetLeaderboardStatus(eLeaderboardStatus::STATE_IDLE);
  OnGetScoreSuccess();
}

void cGameCenterManager::onGetScoresFailed(const std::string& text) {
  SetLeaderboardStatus(eLeaderboardStatus::STATE_IDLE);
  // A failed board named in the text is marked as loaded too, which takes it out of the queue
  // instead of leaving it there for another try.
  if (!text.empty()) MarkLeaderboardAsLoaded(text, eLeaderboardPlayerScope::COLLECTION_FRIENDS_ONLY);
  OnGetScoreFailed();
}
