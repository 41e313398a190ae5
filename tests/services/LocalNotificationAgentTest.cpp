/*
 * Schedules notifications through LocalNotificationAgent and checks what reaches the device's
 * alarm manager and trace. The agent hands out ids from a counter it shares across calls, and each
 * id names its alarm as "notify:<id>", which is how the tests find an alarm again. Device events
 * are queued, so they have to be flushed before the trace is read or cleared. The last tests cover
 * the pending intent's flags and the way back, from a launch's extras to the user info.
 */
#include "services/notifications/LocalNotificationAgent.h"

#include "core/app/ZelApp.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "platform/device/Activity.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/NotificationReceiver.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using platform::JavaValue;

// The id counter, the current activity with its alarms, and the clock belong to the process and
// not to the fixture, so SetUp has to bring each of them to a known state.
class NotificationAgent : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    // With the clock stopped, In() and the test's own sum read the same time, so fire times can be
    // compared to the millisecond.
    engine::Clock::SetFixed(std::chrono::sys_days(std::chrono::year(2026) / 12 / 29) + 12h);
    activity()->getPackageManager()->SetAppPackageName(ZelApp::GetBundleIdentifier());
    activity()->getAlarmManager()->Clear();
    // Cancelling sets the id counter back to 0 but also leaves trace events. They are flushed
    // first and cleared after; the other way round they would turn up among the test's own alarms.
    LocalNotificationAgent::CancelAll();
    platform::DeviceEvents::Flush();
    trace.clear();
  }
  // The fixed time is global and would stay in force for whatever test runs next.
  void TearDown() override { engine::Clock::UseReal(); }
  static std::shared_ptr<platform::Activity> activity() { return platform::Activity::Current(); }
  static LocalNotification In(std::chrono::seconds wait, std::map<std::string, JavaValue> userInfo = {}) {
    LocalNotification n;
    n.alertAction = "Title";
    n.alertBody = "Body";
    n.fireDate = engine::Clock::Now() + wait;
    n.userInfo = std::move(userInfo);
    return n;
  }
  // Flushes first, because an alarm event still in the queue would be missing from the trace.
  std::vector<nlohmann::json> Alarms() {
    platform::DeviceEvents::Flush();
    return trace.OfKind("alarm");
  }

  engine::Engine engine;
  TraceCapture trace;
};

TEST_F(NotificationAgent, TheIdsRunFrom0To255AndThe257thIsRefused) {
  // Ids 0 to 255 are used up here, which leaves the counter at 256, the first value that is
  // refused.
  for (int i = 0; i < 256; ++i) LocalNotificationAgent::Schedule(In(60s));
  EXPECT_EQ(LocalNotificationAgent::nextNotificationId(), 256);
  EXPECT_TRUE(activity()->getAlarmManager()->FindByData("notify:255"));
  try {
    LocalNotificationAgent::Schedule(In(60s));
    FAIL() << "a 257th notification was scheduled";
  } catch (const LocalNotificationError& e) {
    EXPECT_STREQ(e.what(), "More local notifications set up than anticipated");
  }
  // Still 256 alarms: the refused call set none and replaced none.
  EXPECT_EQ(activity()->getAlarmManager()->Alarms().size(), 256u);
  LocalNotificationAgent::CancelAll();
  EXPECT_EQ(LocalNotificationAgent::nextNotificationId(), 0);
  EXPECT_TRUE(activity()->getAlarmManager()->Alarms().empty());
  LocalNotificationAgent::Schedule(In(60s));
  EXPECT_TRUE(activity()->getAlarmManager()->FindByData("notify:0")) << "after a cancel-all the ids start again";
}

TEST_F(NotificationAgent, AnAlarmCarriesTheReceiversExtrasAtTheDevicesTime) {
  LocalNotificationAgent::Schedule(In(90s, {{"deepLink", std::string("FreeGift")}}));
  const auto alarms = Alarms();
  ASSERT_EQ(alarms.size(), 1u);
  const auto& set = alarms[0];
  EXPECT_EQ(set["event"], "set");
  EXPECT_EQ(set["type"], 1);
  const int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(engine::Clock::Now().time_since_epoch()).count();
  // The alarm takes milliseconds since the epoch, so a wait of 90 seconds must come out as now +
  // 90000.
  EXPECT_EQ(set["time"].get<int64_t>(), nowMs + 90000);
  EXPECT_EQ(set["data"], "notify:0");
  EXPECT_EQ(set["component"], platform::NotificationReceiver::kClassName);
  const auto& extras = set["extras"];
  EXPECT_EQ(extras[platform::NotificationReceiver::kIdExtra], 0);
  EXPECT_NE(extras[platform::NotificationReceiver::kTitleExtra], "Title") << "the product name, not the game's title";
  EXPECT_EQ(extras[platform::NotificationReceiver::kTextExtra], "Body");
  EXPECT_EQ(extras[platform::NotificationReceiver::kUserInfoExtra], (nlohmann::json{{"deepLink", "FreeGift"}}));
}

TEST_F(NotificationAgent, UserInfoValuesGoThroughTheirTypesPutOperation) {
  // Pairs a value with the name of the bundle operation expected for it. The type decides and not
  // the number, so the values are cast exactly: a plain 7 would be an int and give putInt, not
  // putByte.
  struct Case {
    JavaValue value;
    const char* put;
  };
  // Both arrays are passed as the same object type, so the element type named here is what
  // separates putStringArray from putIntArray.
  const auto texts = std::make_shared<platform::JavaArray>("String", std::vector<JavaValue>{std::string("a"), std::string("b")});
  const auto ints = std::make_shared<platform::JavaArray>("int", std::vector<JavaValue>{1, 2});
  for (const Case& c : {Case{true, "putBoolean"}, Case{char16_t(u'x'), "putChar"}, Case{int8_t(7), "putByte"},
                        Case{5, "putInt"}, Case{int64_t(1) << 40, "putLong"}, Case{1.5f, "putFloat"}, Case{2.5, "putDouble"},
                        Case{std::string("t"), "putString"}, Case{std::static_pointer_cast<platform::JavaObject>(texts), "putStringArray"},
                        Case{std::static_pointer_cast<platform::JavaObject>(ints), "putIntArray"}})
    EXPECT_EQ(LocalNotificationAgent::putMethodForType(c.value), c.put);
  // A date has no bundle form: nothing is scheduled and the id is not used up.
  const auto date = std::make_shared<platform::JavaObject>("java.util.Date");
  // The conversion has to fail before anything is committed. The checks after the catch show that
  // the counter is still 0 and no alarm was set.
  try {
    LocalNotificationAgent::Schedule(In(60s, {{"when", std::static_pointer_cast<platform::JavaObject>(date)}}));
    FAIL() << "a date was put";
  } catch (const LocalNotificationError& e) {
    EXPECT_STREQ(e.what(), "No conversion provided for userInfo of type java.util.Date");
  }
  EXPECT_EQ(LocalNotificationAgent::nextNotificationId(), 0);
  EXPECT_TRUE(Alarms().empty());
}

TEST_F(NotificationAgent, CancelAllRemovesEachAlarmAndTheShownNotifications) {
  LocalNotificationAgent::Schedule(In(60s));
  LocalNotificationAgent::Schedule(In(120s));
  // Drops the two "set" events, so the three counted below come from the cancel alone: one for
  // each id in order, then one for the notifications already shown.
  platform::DeviceEvents::Flush();
  trace.clear();
  LocalNotificationAgent::CancelAll();
  const auto alarms = Alarms();
  ASSERT_EQ(alarms.size(), 3u);
  EXPECT_EQ(alarms[0]["event"], "cancel");
  EXPECT_EQ(alarms[0]["data"], "notify:0");
  EXPECT_EQ(alarms[1]["data"], "notify:1");
  EXPECT_EQ(alarms[2]["event"], "cancel_all");
}

TEST_F(NotificationAgent, APendingIntentMustSayItIsImmutable) {
  auto intent = std::make_shared<platform::Intent>(activity(), platform::JavaClass::ForName(platform::NotificationReceiver::kClassName));
  // FLAG_ONE_SHOT alone says nothing about mutability and is refused with an exception; adding
  // FLAG_IMMUTABLE is enough to get an intent.
  EXPECT_THROW(platform::PendingIntent::getBroadcast(activity(), 0, intent, platform::PendingIntent::FLAG_ONE_SHOT),
               platform::JavaException);
  EXPECT_NE(platform::PendingIntent::getBroadcast(activity(), 0, intent,
                                                  platform::PendingIntent::FLAG_ONE_SHOT | platform::PendingIntent::FLAG_IMMUTABLE),
            nullptr);
}

TEST_F(NotificationAgent, TheLaunchExtrasAnswerOnlyWithADeepLink) {
  auto info = std::make_shared<platform::Bundle>();
  info->Put("other", std::string("x"));
  auto extras = std::make_shared<platform::Bundle>();
  extras->Put(platform::NotificationReceiver::kUserInfoExtra, std::static_pointer_cast<platform::JavaObject>(info));
  platform::LauncherActivity::SetIntentExtras(extras);
  EXPECT_FALSE(LocalNotificationAgent::GetTriggeredNotificationUserInfo());
  // The extras hold a shared pointer to this bundle, so the new entry is visible through them
  // without setting them again. Once a deep link is there, the answer contains the other entries
  // too.
  info->Put("deepLink", std::string("FreeGift"));
  const auto answer = LocalNotificationAgent::GetTriggeredNotificationUserInfo();
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, (std::map<std::string, std::string>{{"deepLink", "FreeGift"}, {"other", "x"}}));
  // Clearing the notifications also drops the launch extras. Without that, each later query would
  // return the same link again.
  LocalNotificationAgent::ClearAllNotifications();
  EXPECT_FALSE(LocalNotificationAgent::GetTriggeredNotificationUserInfo()) << "a link is handled once";
  EXPECT_EQ(platform::LauncherActivity::GetIntentExtras(), nullptr);
}

}  // namespace
