/*
 * Checks when a local notification fires, what it says and whether it may be set at all. The
 * window cases need no game: they pass in the clock and the random draw, so their results are
 * exact. The Notifications fixture boots the game and reads the alarm lines of its log, because a
 * return value alone doesn't show what reached the device. The outcome there depends on state the
 * tests set first: the player's permission, the manager's replaced tables, the save data and a
 * pool of ids that a cancel-all frees.
 */
#include "services/cUserNotificationManager.h"

#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "engine/PlayerPrefs.h"
#include "platform/device/Activity.h"
#include "platform/device/DeviceEvents.h"
#include "services/cLocalNotificationManagerRules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

namespace {

using namespace std::chrono;
using Manager = cUserNotificationManager;
using Rule = Manager::eScheduleRule;
using T = Manager::eScheduleTimes;

// The date is fixed, so a time that runs past midnight, such as 22:30 plus 2 hours, gives the same
// result on whatever day the tests run.
sys_seconds At(int hour, int minute) { return sys_days(year(2026) / 12 / 29) + hours(hour) + minutes(minute); }

// One schedule with its expected result. In the first case 10:00 plus 2 hours is 12:00, 7200
// seconds away, and 21:00 is 9 hours after that. The draw is therefore asked for a number below
// 32400, and the highest one, 32399, lands on 20:59:59.
struct WindowCase {
  const char* what;
  sys_seconds now;
  int delayHours, delayDays;
  std::vector<Manager::cScheduleRules> rules;
  bool shown;
  int earliest;  // seconds from now with the lowest draw
  int span;      // the draw's range: whole seconds the time may move on
};

// GoogleTest finds this by its name and argument type; without it a failing case would be printed
// as raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.what; }

class TimeWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(TimeWindow, PlacesTheFireTimeInsideItsWindow) {
  const WindowCase& c = GetParam();
  Manager::cLocalNotificationSchedule schedule;
  schedule.m_Hours = c.delayHours;
  schedule.m_Days = c.delayDays;
  schedule.m_Rules = c.rules;
  // Both start at a value no passing case expects, so a draw that is never asked for shows up as a
  // mismatch.
  int asked = -1;
  int seconds = -1;
  const bool shown = schedule.GetTimeTillDisplayed(seconds, c.now, [&asked](int n) {
    asked = n;
    return 0;
  });
  EXPECT_EQ(shown, c.shown);
  // A refused schedule has no fire time, so the zeros in those cases are fillers and are not
  // compared.
  if (!c.shown) return;
  EXPECT_EQ(seconds, c.earliest);
  EXPECT_EQ(asked, c.span);
  // The highest draw lands on the window's last second.
  schedule.GetTimeTillDisplayed(seconds, c.now, [](int n) { return n - 1; });
  EXPECT_EQ(seconds, c.earliest + c.span - 1);
}

int S(T time) { return static_cast<int>(time); }

INSTANTIATE_TEST_SUITE_P(
    Schedules, TimeWindow,
    ::testing::Values(
        WindowCase{"2 h at 10:00 in 09:00-21:00", At(10, 0), 2, 0,
                   {{Rule::DONT_SHOW_BEFORE, S(T::_0900)}, {Rule::DONT_SHOW_AFTER, S(T::_2100)}}, true, 7200, 9 * 3600},
        WindowCase{"2 h at 22:30 before 21:00", At(22, 30), 2, 0, {{Rule::DONT_SHOW_AFTER, S(T::_2100)}}, true, 7200,
                   20 * 3600 + 1800},
        WindowCase{"a day at 20:00 from 09:00", At(20, 0), 0, 1, {{Rule::DONT_SHOW_BEFORE, S(T::_0900)}}, true, 13 * 3600,
                   15 * 3600 - 1},
        WindowCase{"an hour away with the window ending in 30 min", At(20, 30), 0, 0,
                   {{Rule::DONT_SHOW_AFTER, S(T::_2100)}, {Rule::DONT_SHOW_WITHIN, 3600}}, false, 0, 0},
        WindowCase{"past the window's end", At(20, 30), 1, 0, {{Rule::DONT_SHOW_AFTER, S(T::_2100)}}, false, 0, 0},
        WindowCase{"before the window, moved to its start", At(6, 0), 1, 0, {{Rule::DONT_SHOW_BEFORE, S(T::_0900)}}, true,
                   3 * 3600, 15 * 3600 - 1}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores here, and names must stay distinct
      // after the change: "past the window's end" becomes past_the_window_s_end.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// With no rules there is no window to move the time in, so the default clock and draw cannot alter
// the total of 788645 seconds.
TEST(ScheduleDelay, IsTheSumOfItsParts) {
  Manager::cLocalNotificationSchedule schedule;
  schedule.m_Weeks = 1;
  schedule.m_Days = 2;
  schedule.m_Hours = 3;
  schedule.m_Minutes = 4;
  schedule.m_Seconds = 5;
  int seconds = 0;
  EXPECT_TRUE(schedule.GetTimeTillDisplayed(seconds)) << "no rules: always";
  EXPECT_EQ(seconds, 604800 + 2 * 86400 + 3 * 3600 + 4 * 60 + 5);
}

// Units are cut down, not rounded: 750 seconds read as 12 minutes. Exactly one of a unit takes the
// singular, and zero falls through to the plural of minutes.
TEST(NotificationText, TimeLeftReadsInTheLargestWholeUnit) {
  struct Case {
    int seconds;
    const char* text;
  };
  for (const Case c : {Case{3 * 86400, "3 days"}, Case{86400, "1 day"}, Case{5 * 3600 + 59, "5 hours"}, Case{3600, "1 hour"},
                       Case{12 * 60 + 30, "12 minutes"}, Case{0, "0 minutes"}})
    EXPECT_EQ(Manager::cLocalNotification::FormatTimeLeftTillEndOfTournament("[TimeLeft] left", c.seconds),
              std::string(c.text) + " left");
}

TEST(NotificationText, NamesFillOnlyWhenARuleFoundThem) {
  Manager::cLocalNotification definition;
  definition.m_TextOptions = {{"Hi [Player]", "[Friend] beat you"}};
  std::string title, body;
  // An empty player name leaves its token in the title, while the friend's name replaces the other
  // one. The single text option keeps the choice of text fixed.
  definition.GetNotificationText(title, body, "", "Sam", 0);
  EXPECT_EQ(title, "Hi [Player]");
  EXPECT_EQ(body, "Sam beat you");
}

// The game booted: the manager, its rules and the device.
class Notifications : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(game.ReachState(cGameManager::eState::TITLE_SCREEN));
    game.Frames(5);
    manager = Main::UserNotificationManager.get();
    ASSERT_NE(manager, nullptr);
  }
  // Returns every alarm set since the game booted, including those cancelled later. The flush
  // comes first so that pending device events are in the log before it is read.
  std::vector<nlohmann::json> AlarmsSet() {
    platform::DeviceEvents::Flush();
    std::vector<nlohmann::json> out;
    for (const auto& l : game.Lines("alarm"))
      if (l["event"] == "set") out.push_back(l);
    return out;
  }
  GameHarness game;
  Manager* manager = nullptr;
};

TEST_F(Notifications, NothingIsScheduledUntilThePlayerAllowsIt) {
  EXPECT_EQ(manager->m_PermissionsGranted, Manager::ePermissionStatus::NOT_REQUESTED);
  // The fallback of 99 differs from the expected -1, so this passes only if the value was really
  // stored.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Manager::m_PermissionsKey, 99), -1) << "written as not requested at start";
  EXPECT_FALSE(manager->ScheduleNotification("t", "m", 60));
  manager->OnApplicationPause(true);
  EXPECT_TRUE(AlarmsSet().empty());
  manager->PlayerResponse_AllowNotifications();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Manager::m_PermissionsKey), 1);
  EXPECT_FALSE(manager->ScheduleNotification("t", "m", 0)) << "a wait of 0 is not scheduled";
  EXPECT_FALSE(manager->ScheduleNotification("t", "m", -5));
  EXPECT_TRUE(manager->ScheduleNotification("t", "m", 60, true, "FreeGift"));
  const auto set = AlarmsSet();
  // Just the last call got through: the waits of 0 and -5 left no alarm behind, and neither did
  // granting permission.
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0]["extras"]["com.zelmont.notifications.USERINFO"], (nlohmann::json{{"deepLink", "FreeGift"}}));
  EXPECT_EQ(set[0]["extras"]["com.zelmont.notifications.TITLE"], "Touchdown Runner");
}

TEST_F(Notifications, ASchedulesCandidatesIncludeNothingWhenItAsks) {
  manager->PlayerResponse_AllowNotifications();
  Manager::cLocalNotificationSchedule onlyNothing;
  onlyNothing.m_ChooseFromGroups = {Manager::kNothing};
  onlyNothing.m_Hours = 1;
  manager->m_LocalNotificationSchedule = {onlyNothing};
  // The choice is drawn at random, so one quiet pass would prove little.
  for (int i = 0; i < 10; ++i) manager->ScheduleFromTables();
  EXPECT_TRUE(AlarmsSet().empty()) << "only [Nothing]: nothing";

  Manager::cLocalNotification a, b;
  a.m_NotificationGroupName = b.m_NotificationGroupName = "G";
  a.m_TextOptions = {{"Notification/ComeBack/Title", "Notification/ComeBack/Body01"}};
  b.m_TextOptions = {{"Notification/ComeBack/Title", "Notification/ComeBack/Body02"}};
  // The copy stays in group G but gets a body text of its own, so if it were ever picked it would
  // show up as a third key in the count below.
  Manager::cLocalNotification needsFacebook = a;
  needsFacebook.m_Rules = {{Manager::eNotificationRule::REQUIRE_FACEBOOK_LOGIN}};
  needsFacebook.m_TextOptions = {{"Notification/ComeBack/Title", "Notification/Rivals/Body01"}};
  manager->m_LocalNotifications = {a, b, needsFacebook};
  Manager::cLocalNotificationSchedule three = onlyNothing;
  three.m_ChooseFromGroups = {"G", Manager::kNothing};
  manager->m_LocalNotificationSchedule = {three};
  std::map<std::string, int> picked;
  const int passes = 300;
  for (int i = 0; i < passes; ++i) {
    manager->ScheduleFromTables();
    // Cancelling gives the ids back, so the many passes don't use them up. The set lines stay in
    // the log and can still be counted afterwards.
    manager->CancelAllNotifications();
  }
  for (const auto& l : AlarmsSet()) ++picked[l["extras"]["com.zelmont.notifications.TEXT"].get<std::string>()];
  EXPECT_EQ(picked.size(), 2u) << "the definition that needs Facebook is never a candidate";
  // The check above doesn't stop the test, so an empty map must not be dereferenced here. With a,
  // b and the nothing entry equally likely, about 200 of 300 passes set an alarm, and 30 either
  // way leaves room for chance.
  const int shown = picked.empty() ? 0 : picked.begin()->second + picked.rbegin()->second;
  EXPECT_NEAR(shown, passes * 2 / 3, passes / 10) << "each of the three candidates about a third of the time";
}

TEST_F(Notifications, TheFirstRequestWaitsForAnotherDayOrProgress) {
  auto* rules = manager->GetLocalNotificationRules();
  ASSERT_NE(rules, nullptr);
  EXPECT_FALSE(manager->ShowLocalNotificationRequestPopup()) << "a new player, on the day of the first boot";
  auto* player = Main::SaveDataPlayer();
  auto* stats = Main::SaveDataStats();
  player->m_nLevelUnlockedIndex = 4;
  EXPECT_FALSE(rules->PassRulesForFirstRequest()) << "level index 4 alone is not enough";
  player->m_nLevelUnlockedIndex = 5;
  EXPECT_TRUE(rules->PassRulesForFirstRequest());
  // Each kind of progress is tested with the other back at zero, so either one is enough by
  // itself.
  player->m_nLevelUnlockedIndex = 0;
  player->m_SponsorsCompleted = 3;
  EXPECT_TRUE(rules->PassRulesForFirstRequest());
  player->m_SponsorsCompleted = 0;
  // Picks a day that surely differs from the stored one: 1 becomes 2 and anything else becomes 1.
  // Progress is back at zero, so only the day can let the request through.
  stats->SetLastAllowNotificationsPopupDay(stats->GetLastAllowNotificationsPopupDay() == 1 ? 2 : 1);
  EXPECT_TRUE(manager->ShowLocalNotificationRequestPopup()) << "another day";
  EXPECT_GT(manager->GetTimeLastAsked(), 0);
  manager->PlayerResponse_DenyNotifications();
  EXPECT_FALSE(manager->ShowLocalNotificationRequestPopup()) << "a denial is never asked again";
}

}  // namespace

namespace {

// There are 256 ids. The next request must return false and log an error, and a whole table pass
// in that state must also come back.
TEST_F(Notifications, UsedUpIdsEndTheSchedulingAndNotTheGame) {
  manager->PlayerResponse_AllowNotifications();
  for (int i = 0; i < 256; ++i) ASSERT_TRUE(manager->ScheduleNotification("t", "m", 60));
  EXPECT_FALSE(manager->ScheduleNotification("t", "m", 60));
  EXPECT_TRUE(game.Logged("error: [cUserNotificationManager] (ScheduleNotification) More local notifications set up than anticipated"));
  manager->ScheduleFromTables();  // the pass stops quietly too
  manager->CancelAllNotifications();
  EXPECT_TRUE(manager->ScheduleNotification("t", "m", 60)) << "a cancel-all frees the ids";
}

}  // namespace
