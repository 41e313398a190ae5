/*
 * Carries game-service operations to a Java module and brings its answers back as named messages.
 * Outgoing calls pass through CallModule, which needs the class object that Awake creates and
 * turns Java failures into log lines. Incoming ones enter at OnMessage, which updates the
 * signed-in flag and the player registry and raises the inherited callbacks. Leaderboard
 * operations first translate the given name into a service id through the definitions, and an
 * unknown name sends nothing.
 */
#include "social/agents/cGoogleServicesManager.h"

#include "core/Main.h"
#include "core/app/ZelAppTrunkInterface.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "social/agents/AgentMessages.h"
#include "social/cNativeSocial.h"
#include "social/cSocialPlayerManager.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

void cGoogleServicesManager::Awake() {
  // The real process makes one agent, so this is its start; a second game in one process
  // (a test program) starts signed out too.
  m_IsSignedIn = false;
  ZelAppTrunkInterface::clientAwake();
  // The cast picks the overload: this object is both a manager and an agent, so a plain *this
  // would be ambiguous.
  cNativeSocial::setAgent(static_cast<cNativeSocialManager&>(*this));
  Main::Register(Main::GoogleServicesManager, this, "GoogleServicesManager");
  try {
    m_JavaClass = ZelApp_AndroidJava::NewJavaClass(kModuleClass);
  } catch (const platform::JavaException& e) {
    // m_JavaClass stays null after this, so later module calls return at once while the agent
    // remains registered.
    engine::Log::Error("[GPGS] (Awake) The module is missing: {0}", e.what());
  }
  CallModule("Awake", {true});
}

void cGoogleServicesManager::OnApplicationPause(bool paused) { ZelAppTrunkInterface::clientPause(paused); }
void cGoogleServicesManager::OnApplicationQuit() { ZelAppTrunkInterface::clientDestroy(); }

bool cGoogleServicesManager::OnMessage(const std::string& method, const std::string& argument) {
  if (method == "onAuthenticationSuccess") onAuthenticationSuccess(argument);
  else if (method == "onAuthenticationFailed") onAuthenticationFailed(argument);
  else if (method == "refreshSignInState") refreshSignInState(argument);
  else if (method == "onSubmitScoreSuccess") OnSubmitScoreSuccess();
  else if (method == "onSubmitScoreFailed") OnSubmitScoreFailed();
  else if (method == "onAchievementProgressChanged") OnAchievementProgressChanged();
  else if (method == "onAchievementsReset") OnAchievementsResetSuccess();
  else if (method == "onAchievementsResetFailed") OnAchievementsResetFailed();
  else return false;
  // Reached for every recognised name, even when the text was skipped as unreadable.
  return true;
}

void cGoogleServicesManager::CallModule(const std::string& method, const platform::JavaArgs& args) const {
  if (!m_JavaClass) return;
  try {
    // Only a JavaException is caught here; any other exception goes on to the caller.
    m_JavaClass->CallStatic(method, args);
  } catch (const platform::JavaException& e) {
    engine::Log::Error("[GPGS] ({0}) {1}", method, e.what());
  }
}

// ---------------------------------------------------------------- operations

void cGoogleServicesManager::DoLogInButtonAction() { CallModule("StartSignIn"); }
void cGoogleServicesManager::DoLogOutButtonAction() { CallModule("StartSignOut"); }

void cGoogleServicesManager::ResolveLeaderboardNames(const std::string& name, std::string& serviceId,
                                                     std::string& gameName) const {
  const auto* definition = social_agents::FindLeaderboard(m_GPGSLeaderboardDefinitions, name);
  serviceId = definition ? definition->m_Name : std::string();
  gameName = definition ? definition->m_LinkToLeaderboardName : std::string();
}

void cGoogleServicesManager::ShowLeaderboard(const std::string& leaderboard) {
  std::string name = leaderboard;
  // An empty name opens the first definition's leaderboard; without definitions the id stays empty
  // and no call is made.
  if (name.empty() && !m_GPGSLeaderboardDefinitions.empty()) name = m_GPGSLeaderboardDefinitions.front().m_Name;
  std::string serviceId, gameName;
  ResolveLeaderboardNames(name, serviceId, gameName);
  if (!serviceId.empty()) CallModule("StartLeaderboardActivity", {serviceId});
}

void cGoogleServicesManager::ShowAchievements() {
  // Signed out, the request starts a sign-in instead; the achievements page is not remembered for
  // afterwards, so the player has to ask again.
  if (!m_IsSignedIn) DoLogInButtonAction();
  else CallModule("StartAchievementsActivity");
}

void cGoogleServicesManager::SubmitScore(const std::string& name, int score, int additionalData) {
  std::string serviceId, gameName;
  ResolveLeaderboardNames(name, serviceId, gameName);
  // A name without a definition drops the score silently: no call, log line or callback.
  if (!serviceId.empty()) CallModule("SubmitScore", {serviceId, score, additionalData});
}

void cGoogleServicesManager::SubmitAchievement(const std::string& achievementId, double percentageComplete, bool) {
  CallModule("SubmitAchievement", {achievementId, percentageComplete});
}

std::string cGoogleServicesManager::FormatPercent(double percent) {
  char text[32];
  // to_chars ignores the locale, so the decimal point is never a comma, which would split a field
  // in the batch text. General format drops trailing zeros: 100.0 gives "100" and 0.1 + 0.2 gives
  // "0.3". Fifteen digits with sign, point and exponent fit well within 32 characters, so the
  // error code is not read.
  const auto end = std::to_chars(text, text + sizeof text, percent, std::chars_format::general, 15).ptr;
  return std::string(text, end);
}

void cGoogleServicesManager::SubmitAchievements(const std::map<std::string, double>& achievementProgress, bool) {
  std::string ids, percents;
  for (const auto& [id, percent] : achievementProgress) {
    // Testing both strings keeps the lists aligned when the first id is empty, since its
    // percentage is already written by then.
    if (!ids.empty() || !percents.empty()) {
      ids += ",";
      percents += ",";
    }
    ids += id;
    percents += FormatPercent(percent);
  }
  // The lists pair up by position: a at 50 and b at 12.5 go out as "a,b" and "50,12.5". An id must
  // therefore hold no comma. An empty map still makes the call, with two empty strings.
  CallModule("SubmitAchievementsBatch", {ids, percents});
}

void cGoogleServicesManager::SetLeaderboardStatus(eLeaderboardStatus status) {
  // Setting the same status again does not restart the timeout; only a real change puts the timer
  // back to zero.
  if (status == m_LeaderboardStatus) return;
  m_LeaderboardStatus = status;
  m_TimeOutTimer = 0.0f;
}

void cGoogleServicesManager::ResetToDefault() {
  // Must come before the clear below, as m_Players is the only record here of which players to
  // remove. The signed-in flag is left alone.
  if (auto* registry = Main::SocialPlayerManager.get())
    for (const auto& id : m_Players) registry->RemoveSocialPlayer(SOCIAL_NATIVE, id);
  m_Players.clear();
  SetLeaderboardStatus(eLeaderboardStatus::STATE_IDLE);
  engine::Resources::UnloadUnusedAssets();
}

// ---------------------------------------------------------------- messages

std::optional<cGoogleServicesManager::SignIn> cGoogleServicesManager::ParseSignIn(const std::string& text) {
  // Cutting at the outermost commas keeps those inside the name: "7,Ann,Lee,pic" has them at 1 and
  // 9, giving id "7", name "Ann,Lee" and avatar "pic".
  const auto first = text.find(',');
  const auto last = text.rfind(',');
  // Equal positions mean a single comma, so only two fields; a comma at 0 means an empty id.
  if (first == std::string::npos || first == last || first == 0) return std::nullopt;
  return SignIn{text.substr(0, first), text.substr(first + 1, last - first - 1), text.substr(last + 1)};
}

void cGoogleServicesManager::onAuthenticationSuccess(const std::string& text) {
  const auto signIn = ParseSignIn(text);
  if (!signIn) {
    // Nothing to sign in with; the flag stays as it was.
    engine::Log::Warning("[GPGS] (onAuthenticationSuccess) Skipped a sign-in text without id, name and picture");
    return;
  }
  // Remembered even when no registry exists, so that ResetToDefault knows the id; the sign-in
  // itself does not depend on the registry.
  social_agents::RememberPlayer(m_Players, signIn->id);
  if (auto* registry = Main::SocialPlayerManager.get()) {
    // Kept as a local map so the same record can be sent a second time with its avatar blanked.
    std::map<std::string, std::string> player = {
        {"id", signIn->id}, {"username", signIn->displayName}, {"underage", "FALSE"}, {"avatar", signIn->avatar}};
    try {
      registry->AddSocialPlayer(SOCIAL_NATIVE, player, true);
    } catch (const std::invalid_argument& e) {
      // A broken picture costs the picture, not the sign-in.
      engine::Log::Warning("[GPGS] (onAuthenticationSuccess) {0}; signed in without it", e.what());
      player["avatar"] = "";
      registry->AddSocialPlayer(SOCIAL_NATIVE, player, true);
    }
  }
  if (social_agents::MarkFirstSignIn(kLoggedInBeforeKey)) OnFirstEverAuthenticatedSuccess();
  // Raised before OnAuthenticatedSuccess, so its handlers already find IsLoggedIn true.
  m_IsSignedIn = true;
  OnAuthenticatedSuccess();
}

void cGoogleServicesManager::onAuthenticationFailed(const std::string&) {
  // Lowered before the callback, so its handlers already see the player as signed out.
  m_IsSignedIn = false;
  OnAuthenticatedFailed();
}

// Only the exact text "1" counts as signed in; an empty text or "true" signs out. No callback is
// raised.
void cGoogleServicesManager::refreshSignInState(const std::string& text) { m_IsSignedIn = text == "1"; }
