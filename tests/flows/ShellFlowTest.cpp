/*
 * Boots the game through GameHarness with a script of JSON lines, each naming the frame it acts
 * on, and checks what deep links, native messages and alert answers do to the app shell. The first
 * two tests step just past an entry and then read the global managers, the open dialogs and the
 * harness log. The last one starts no game and hands single bad lines straight to
 * InputScript::Parse.
 */
#include "support/GameHarness.h"

#include "app/InputScript.h"
#include "core/app/ZelApp.h"
#include "platform/device/Activity.h"
#include "platform/device/AlertDialog.h"

#include <gtest/gtest.h>

namespace {

using S = cGameManager::eState;

// Compares only the end of each line, so a prefix before the text does not matter. The size check
// has to come first: for a line shorter than the text the subtraction would wrap round and compare
// would throw.
bool LoggedLine(const GameHarness& game, const std::string& text) {
  const auto lines = game.LogLines();
  return std::any_of(lines.begin(), lines.end(), [&text](const std::string& line) {
    return line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0;
  });
}

TEST(ShellFlow, ScriptedDeepLinksActOnTheTitleAndUnknownTagsAreOnlyLogged) {
  GameHarness game(R"({"frame": 90, "kind": "deep_link", "tag": "Promo<b>"}
{"frame": 100, "kind": "deep_link", "tag": "FreeGift"}
)");
  ASSERT_TRUE(game.started);
  // Frame 95 lies between the two entries: the tag of frame 90 has been handled, the one of frame
  // 100 has not, so the title must still be up. The 20 frames allowed below then cover frame 100.
  ASSERT_TRUE(game.RunUntil([] { return engine::Time::frameCount() >= 95; }));
  EXPECT_TRUE(LoggedLine(game, ": Deep Link: Promo<b>"));
  EXPECT_TRUE(platform::AlertDialog::OpenDialogs().empty()) << "outside text is not put in front of the player";
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);
  EXPECT_TRUE(game.ReachState(S::FREE_GIFT_ENTER, 20));
}

TEST(ShellFlow, ScriptedNativeMessagesAndAlertAnswersReachTheAppShell) {
  platform::Activity::Current()->ClearStartedActivities();
  GameHarness game(R"({"frame": 30, "kind": "native_message", "object": "ZelApp", "method": "onReachabilityChanged", "argument": "2"}
{"frame": 40, "kind": "native_message", "object": "ZelApp", "method": "onDontHaveUserNotificationPermissions"}
{"frame": 50, "kind": "alert", "button": "positive"}
)");
  ASSERT_TRUE(game.started);
  // The steps of 31, 10 and 10 frames are sized to stop just after the entries at 30, 40 and 50,
  // so each effect is checked before the next entry acts.
  game.Frames(31);
  ASSERT_TRUE(Main::ZelApp);
  EXPECT_EQ(Main::ZelApp->GetOnlineStatus(), ZelApp::ONLINE_STATUS_3G);
  game.Frames(10);
  EXPECT_TRUE(Main::ZelApp->IsShowingNativeMessage());
  ASSERT_EQ(platform::AlertDialog::OpenDialogs().size(), 1u);
  game.Frames(10);
  EXPECT_FALSE(Main::ZelApp->IsShowingNativeMessage());
  EXPECT_TRUE(LoggedLine(game, ": Button pressed = 1"));
  bool settings = false;
  for (const auto& l : game.Lines("activity_started"))
    settings = settings || l["action"] == "android.settings.SETTINGS";
  EXPECT_TRUE(settings);
  EXPECT_TRUE(platform::AlertDialog::OpenDialogs().empty());
}

TEST(ShellFlow, ABadEntryOfTheNewKindsFailsTheScript) {
  for (const char* line : {R"({"frame": 1, "kind": "native_message", "method": "x"})",
                           R"({"frame": 1, "kind": "deep_link", "tag": 3})",
                           R"({"frame": 1, "kind": "alert", "button": "ok"})"}) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(line, &error)) << line;
    // rfind with position 0 can only match at the very start, so 0 means the error begins with the
    // line number.
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
  }
}

}  // namespace
