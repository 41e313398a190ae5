#pragma once
// The maker's Google Play Games module "com.zelmont.android.modules.c", played on the
// desktop. Every static call is recorded (trace kind "gpgs"); the module answers as the
// real one would, on a later frame through the native message path: "StartSignIn" signs
// the scripted account in, "StartSignOut" reports signed out, and its leaderboard and
// achievement pages are started as activities.
#include "platform/device/JavaClass.h"

#include <optional>
#include <string>

namespace platform {

class GooglePlayGames {
public:
  static constexpr const char* kClassName = "com.zelmont.android.modules.c";
  // The scene object the module's messages go to.
  static constexpr const char* kMessageTarget = "GoogleServicesManager";
  static constexpr const char* kLeaderboardAction = "com.zelmont.android.modules.SHOW_LEADERBOARD";
  static constexpr const char* kAchievementsAction = "com.zelmont.android.modules.SHOW_ACHIEVEMENTS";
  static constexpr const char* kLeaderboardIdExtra = "leaderboardId";

  struct Account {
    std::string id, displayName;
    std::string avatarBase64;  // encoded picture bytes; may be empty
  };
  // Who signs in; none makes every sign-in fail. The default is a player with a picture.
  static void SetAccount(std::optional<Account> account);
  static Account DefaultAccount();
  static std::shared_ptr<JavaClass> MakeClass();
};

}  // namespace platform
