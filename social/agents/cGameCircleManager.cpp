/*
 * Turns the service's named messages into calls on the shared manager callbacks. A sign-in text
 * runs through ParsePlayer, then into the list of player ids and on to AddNativePlayer, before the
 * success callbacks fire. Leaderboard names are looked up in this agent's own definitions.
 */
#include "social/agents/cGameCircleManager.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "social/agents/AgentMessages.h"

using namespace social_agents;

void cGameCircleManager::Awake() {
  Main::Register(Main::GameCircleManager, this, "GameCircleManager");
  gameObject().SetActive(false);
}

bool cGameCircleManager::OnMessage(const std::string& method, const std::string& argument) {
  if (method == "onAuthenticationSuccess") onAuthenticationSuccess(argument);
  else if (method == "onAuthenticationFailed") OnAuthenticatedFailed();
  else if (method == "onSubmitScoreSuccess") OnSubmitScoreSuccess();
  else if (method == "onSubmitScoreFailed") OnSubmitScoreFailed();
  else if (method == "onAchievementProgressChanged") OnAchievementProgressChanged();
  else if (method == "onAchievementsReset") OnAchievementsResetSuccess();
  else if (method == "onAchievementsResetFailed") OnAchievementsResetFailed();
  else if (method == "refreshSignInState") {
  } else return false;
  // True means the name was recognised, not that its text could be read: an unreadable sign-in
  // ends here too, as does refreshSignInState, which changes nothing.
  return true;
}

void cGameCircleManager::ResolveLeaderboardNames(const std::string& name, std::string& gcName,
                                                 std::string& socialName) const {
  const auto* definition = FindLeaderboard(m_GCLeaderboardDefinitions, name);
  // Both outputs are overwritten in every case, so a name without a definition leaves two empty
  // strings rather than old values.
  gcName = definition ? definition->m_Name : std::string();
  socialName = definition ? definition->m_LinkToLeaderboardName : std::string();
}

void cGameCircleManager::ShowLeaderboard(const std::string& leaderboard) {
  std::string name = leaderboard;
  // An empty name stands for the first definition; with no definitions it stays empty.
  if (name.empty() && !m_GCLeaderboardDefinitions.empty()) name = m_GCLeaderboardDefinitions.front().m_Name;
  std::string gcName, socialName;
  ResolveLeaderboardNames(name, gcName, socialName);
}

void cGameCircleManager::SubmitScore(const std::string& name, int, int) {
  std::string gcName, socialName;
  ResolveLeaderboardNames(name, gcName, socialName);
}

std::optional<std::map<std::string, std::string>> cGameCircleManager::ParsePlayer(const std::string& text) {
  const auto fields = SplitFields(text, ',');
  if (fields.size() < 3 || fields[0].empty()) return std::nullopt;
  // "7,Ann,pic" gives id "7", username "Ann" and avatar "pic". Only the id must be non-empty; name
  // and picture may be blank.
  return std::map<std::string, std::string>{
      {"id", fields[0]}, {"username", fields[1]}, {"underage", "FALSE"}, {"avatar", fields[2]}};
}

void cGameCircleManager::onAuthenticationSuccess(const std::string& text) {
  const auto player = ParsePlayer(text);
  if (!player) {
    engine::Log::Warning("[GameCircle] (onAuthenticationSuccess) Skipped a sign-in text without id, name and picture");
    // Leaves before any state changes: no id is remembered and neither success callback runs.
    return;
  }
  RememberPlayer(m_Players, player->at("id"));
  AddNativePlayer(*player, true, "GameCircle", "onAuthenticationSuccess");
  // The first-ever callback runs ahead of the ordinary one, and a first sign-in gets both.
  if (MarkFirstSignIn(m_GCFirstTimeKey)) OnFirstEverAuthenticatedSuccess();
  OnAuthenticatedSuccess();
}
