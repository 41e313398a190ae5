/*
 * Plays the games module for the bridge: each static method posts a "gpgs" event and then, except
 * for Awake, sends an answer message or starts a page. The answers go to one scene object through
 * VeltoPlayer. The account is the one piece of state, guarded by a mutex because it can be
 * replaced while sign-in reads it.
 */
#include "platform/device/GooglePlayGames.h"

#include "platform/device/Activity.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/VeltoPlayer.h"

#include <mutex>

namespace platform {
namespace {

std::mutex g_Lock;
std::optional<GooglePlayGames::Account> g_Account = GooglePlayGames::DefaultAccount();

void Answer(const char* method, const std::string& text) {
  VeltoPlayer::VeltoSendMessage(GooglePlayGames::kMessageTarget, method, text);
}

void StartPage(const char* action, const std::string& leaderboardId = {}) {
  auto intent = std::make_shared<Intent>(action);
  // An empty id adds no extra, which is how the achievements page is started.
  if (!leaderboardId.empty()) intent->putExtra(GooglePlayGames::kLeaderboardIdExtra, leaderboardId);
  Activity::Current()->startActivity(std::move(intent));
}

}  // namespace

GooglePlayGames::Account GooglePlayGames::DefaultAccount() {
  // A 16 x 16 checked PNG.
  return {"g07734", "Rookie Runner",
          "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAJ0lEQVR42mP4dcnmPzI+YaOBggnJMwwDA0jVgC4/HAwYTQej6QCIARi5mR/"
          "9mY/sAAAAAElFTkSuQmCC"};
}

// Takes effect at the next StartSignIn; no message is sent here.
void GooglePlayGames::SetAccount(std::optional<Account> account) {
  std::lock_guard guard(g_Lock);
  g_Account = std::move(account);
}

std::shared_ptr<JavaClass> GooglePlayGames::MakeClass() {
  auto javaClass = std::make_shared<JavaClass>(kClassName);
  using A = JavaObject;
  javaClass->DefineStatic("Awake", [](const JavaArgs& args) -> JavaValue {
    DeviceEvents::Post("gpgs", {{"call", "Awake"}, {"value", A::Arg<bool>(args, 0)}});
    return {};
  });
  javaClass->DefineStatic("StartSignIn", [](const JavaArgs&) -> JavaValue {
    DeviceEvents::Post("gpgs", {{"call", "StartSignIn"}});
    std::optional<Account> account;
    {
      // Copied under the lock, so that the answer is built and sent without holding it.
      std::lock_guard guard(g_Lock);
      account = g_Account;
    }
    // The receiver gets a single string, in the order id, display name, picture. An account
    // without a picture still sends the second comma, as in "id,name,".
    if (account) Answer("onAuthenticationSuccess", account->id + "," + account->displayName + "," + account->avatarBase64);
    else Answer("onAuthenticationFailed", "");
    return {};
  });
  javaClass->DefineStatic("StartSignOut", [](const JavaArgs&) -> JavaValue {
    DeviceEvents::Post("gpgs", {{"call", "StartSignOut"}});
    // The account is kept, so a later StartSignIn succeeds again.
    Answer("refreshSignInState", "0");
    return {};
  });
  javaClass->DefineStatic("StartLeaderboardActivity", [](const JavaArgs& args) -> JavaValue {
    const auto& id = A::Arg<std::string>(args, 0);
    DeviceEvents::Post("gpgs", {{"call", "StartLeaderboardActivity"}, {"leaderboard", id}});
    StartPage(kLeaderboardAction, id);
    return {};
  });
  javaClass->DefineStatic("StartAchievementsActivity", [](const JavaArgs&) -> JavaValue {
    DeviceEvents::Post("gpgs", {{"call", "StartAchievementsActivity"}});
    StartPage(kAchievementsAction);
    return {};
  });
  javaClass->DefineStatic("SubmitScore", [](const JavaArgs& args) -> JavaValue {
    DeviceEvents::Post("gpgs", {{"call", "SubmitScore"},
                                {"leaderboard", A::Arg<std::string>(args, 0)},
                                {"score", A::Arg<int>(args, 1)},
                                {"additionalData", A::Arg<int>(args, 2)}});
    // The score is recorded in the event and not stored, and the answer is success whatever the
    // value.
    Answer("onSubmitScoreSuccess", "");
    return {};
  });
  javaClass->DefineStatic("SubmitAchievement", [](const JavaArgs& args) -> JavaValue {
    DeviceEvents::Post("gpgs", {{"call", "SubmitAchievement"},
                                {"achievement", A::Arg<std::string>(args, 0)},
                                {"percent", A::Arg<double>(args, 1)}});
    // The answer carries neither the achievement nor the percentage; both appear just in the
    // event.
    Answer("onAchievementProgressChanged", "");
    return {};
  });
  // Both lists arrive as single strings and are traced unparsed. The whole batch gets one answer,
  // the same one a single achievement gets.
  javaClass->DefineStatic("SubmitAchievementsBatch", [](const JavaArgs& args) -> JavaValue {
    DeviceEvents::Post("gpgs", {{"call", "SubmitAchievementsBatch"},
                                {"achievements", A::Arg<std::string>(args, 0)},
                                {"percents", A::Arg<std::string>(args, 1)}});
    Answer("onAchievementProgressChanged", "");
    return {};
  });
  return javaClass;
}

}  // namespace platform
