/*
 * Exercises the device layer that answers the game's Android-style calls: UI thread, class lookup,
 * calls by method name, file addresses, dialogs and vibration. Tasks posted to the UI thread run
 * on a thread of their own, so cases call WaitIdle before they read what those tasks did. Device
 * events reach the trace only when the main thread flushes them. Open dialogs and queued events
 * outlive a single test, so the cases that count them clear them first.
 */
#include "engine/Application.h"
#include "platform/device/Activity.h"
#include "platform/device/AlertDialog.h"
#include "platform/device/ClassLoader.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/FileProvider.h"
#include "platform/device/JavaClass.h"
#include "platform/device/JavaFile.h"
#include "platform/device/UiThread.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

namespace {

using platform::AlertDialog;
using platform::JavaClass;
using platform::JavaException;
using platform::UiThread;

// Gives an empty directory below GAME_TEST_TMP, or below the system's temporary directory if that
// is not set. Whatever the joined path held before is deleted, so the name must be a non-empty
// relative one that belongs to the test alone.
std::string FreshDir(const std::string& name) {
  const char* base = std::getenv("GAME_TEST_TMP");
  auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

TEST(UiThread, RunsTasksInOrderOnItsOwnThread) {
  std::vector<int> order;  // written by the UI thread only, read after WaitIdle
  // Starts true and can only be turned false, so one task on the wrong thread is enough to fail
  // the check at the end.
  std::atomic<bool> offMain{true};
  const auto mainId = std::this_thread::get_id();
  for (int i = 0; i < 100; ++i)
    UiThread::Post([&order, &offMain, mainId, i] {
      if (std::this_thread::get_id() == mainId || !UiThread::IsCurrent()) offMain = false;
      order.push_back(i);
    });
  // The tasks hold references to the locals above, so they must all have run before the vector is
  // read and before this function returns.
  UiThread::WaitIdle();
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
  EXPECT_TRUE(offMain);
  EXPECT_FALSE(UiThread::IsCurrent());
}

TEST(JavaBridge, ClassesAreFoundThroughTheAppClassLoader) {
  auto classClass = JavaClass::ForName("java.lang.Class");
  // Takes the same three arguments as Java's Class.forName: name, whether to initialise, and
  // loader. The loader is cast to the base object type so that it fits the argument list.
  auto found = classClass->CallObject("forName", {std::string("android.util.Log"), true,
                                                  std::static_pointer_cast<platform::JavaObject>(
                                                      platform::ClassLoader::Main())});
  EXPECT_EQ(std::dynamic_pointer_cast<JavaClass>(found)->getName(), "android.util.Log");
  EXPECT_THROW(JavaClass::ForName("com.example.Missing"), JavaException);
  // EXPECT_THROW checks only the type, so the call is made again to read the text. If nothing were
  // thrown here, the line above would already have failed.
  try {
    JavaClass::ForName("com.example.Missing");
  } catch (const JavaException& e) {
    EXPECT_STREQ(e.what(), "java.lang.ClassNotFoundException: com.example.Missing");
  }
}

// A Java method that returns null does not hand a null pointer to the caller: CallObject throws
// with a fixed message. The same call gives an object once the package is installed, so it is the
// null result that fails and not the method.
TEST(JavaBridge, ANullObjectResultFailsWithTheBridgeMessage) {
  auto pm = platform::Activity::Current()->getPackageManager();
  try {
    pm->CallObject("getLaunchIntentForPackage", {std::string("com.facebook.katana")});
    FAIL() << "a null result must fail";
  } catch (const JavaException& e) {
    EXPECT_STREQ(e.what(), platform::JavaObject::kNullResultMessage);
  }
  pm->InstallPackage("com.facebook.katana");
  EXPECT_NE(pm->CallObject("getLaunchIntentForPackage", {std::string("com.facebook.katana")}), nullptr);
  pm->Reset();
  EXPECT_THROW(pm->Call("noSuchMethod"), JavaException);
}

TEST(FileProvider, GivesContentAddressesBelowTheCacheOnly) {
  engine::Application::SetPersistentDataPath(FreshDir("device_provider"));
  const auto& activity = *platform::Activity::Current();
  const std::string inside = activity.getCacheDir() + "/images/screenshot_image.png";
  // The cache directory at the front of the path is replaced by the root name "cache", and the
  // rest is kept: images/screenshot_image.png below the cache becomes
  // /cache/images/screenshot_image.png after the authority.
  EXPECT_EQ(platform::FileProvider::getUriForFile(activity, "a.b.fileprovider", platform::JavaFile(inside)),
            "content://a.b.fileprovider/cache/images/screenshot_image.png");
  EXPECT_THROW(platform::FileProvider::getUriForFile(activity, "a.b.fileprovider", platform::JavaFile("/etc/passwd")),
               JavaException);
  // The type follows from the address alone; no such file was created.
  EXPECT_EQ(activity.getContentResolverType("content://a/cache/images/x.png"), "image/png");
}

// Records button numbers and cancels in the order they arrive. The lock is needed because the
// dialogs live on the UI thread while the test thread reads the list, and Taken returns a copy so
// the reader holds nothing that can still change.
class Clicks : public AlertDialog::OnClickListener, public AlertDialog::OnCancelListener {
public:
  void onClick(AlertDialog&, int which) override { Add(std::to_string(which)); }
  void onCancel(AlertDialog&) override { Add("cancel"); }
  std::vector<std::string> Taken() {
    std::lock_guard guard(m_Lock);
    return m_Seen;
  }

private:
  void Add(std::string s) {
    std::lock_guard guard(m_Lock);
    m_Seen.push_back(std::move(s));
  }
  std::mutex m_Lock;
  std::vector<std::string> m_Seen;
};

TEST(AlertDialog, HeadlessDialogsWaitForThePlayersAnswerTopmostFirst) {
  // Dialogs left open by an earlier test would change the count and could lie on top of these.
  AlertDialog::DismissAll();
  auto clicks = std::make_shared<Clicks>();
  for (const char* title : {"first", "second"})
    UiThread::Post([clicks, title] {
      auto dialog = AlertDialog::Builder(platform::Activity::Current()).create();
      dialog->setTitle(title);
      dialog->setButton(AlertDialog::BUTTON_POSITIVE, "OK", clicks);
      dialog->setButton(AlertDialog::BUTTON_NEGATIVE, "Not Now", clicks);
      dialog->setCancelable(false);
      dialog->setOnCancelListener(clicks);
      dialog->show();
    });
  UiThread::WaitIdle();
  auto open = AlertDialog::OpenDialogs();
  ASSERT_EQ(open.size(), 2u);
  // The list runs from the bottom up, so "second" is the last entry and the one on top.
  EXPECT_EQ(open[0].title, "first");
  // Laid out left to right: negative, then positive.
  EXPECT_EQ(open[1].buttons, (std::vector<std::pair<int, std::string>>{{-2, "Not Now"}, {-1, "OK"}}));

  // A refused press or cancel returns false and leaves both dialogs open, so the two presses below
  // still find them.
  EXPECT_FALSE(AlertDialog::PressOnTop(AlertDialog::BUTTON_NEUTRAL));  // no such button
  EXPECT_FALSE(AlertDialog::CancelOnTop());                            // not cancelable
  EXPECT_TRUE(AlertDialog::PressOnTop(AlertDialog::BUTTON_NEGATIVE));
  // Lets the UI thread finish with the top dialog, so that the next press goes to the one beneath.
  UiThread::WaitIdle();
  EXPECT_TRUE(AlertDialog::PressOnTop(AlertDialog::BUTTON_POSITIVE));
  UiThread::WaitIdle();
  // "second" got the negative button, -2, and then "first" the positive one, -1. No "cancel"
  // appears, although the listener was set for it too.
  EXPECT_EQ(clicks->Taken(), (std::vector<std::string>{"-2", "-1"}));
  EXPECT_TRUE(AlertDialog::OpenDialogs().empty());
  EXPECT_FALSE(AlertDialog::PressOnTop(AlertDialog::BUTTON_POSITIVE));
}

TEST(DeviceEvents, UiThreadEventsReachTheTraceOnTheMainThread) {
  platform::DeviceEvents::Flush();  // whatever earlier tests left
  TraceCapture lines;
  UiThread::Post([] { platform::Activity::Current()->moveTaskToBack(true); });
  UiThread::WaitIdle();
  // The event has happened but is only queued, which keeps the trace to a single writing thread.
  EXPECT_TRUE(lines.empty());  // nothing written from the UI thread itself
  platform::DeviceEvents::Flush();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["kind"], "move_task_to_back");
}

}  // namespace

namespace {

TEST(Vibrator, TheActivityHandsItOutAndEveryVibrationIsTraced) {
  platform::DeviceEvents::Flush();
  TraceCapture lines;
  auto vibrator = platform::Activity::Current()->getSystemService("vibrator");
  ASSERT_NE(vibrator, nullptr);
  EXPECT_TRUE(std::get<bool>(vibrator->Call("hasVibrator")));
  vibrator->Call("vibrate", {40});
  // In Android's pattern form the numbers alternate between waiting and vibrating: start at once,
  // 50 ms on, 60 ms off, 40 ms on. The -1 means no repeat.
  vibrator->Call("vibrate", {std::static_pointer_cast<platform::JavaObject>(
                                 std::make_shared<platform::JavaLongArray>(std::vector<long long>{0, 50, 60, 40})),
                             -1});
  // Vibrations are queued like other device events, so the trace shows them only after this.
  platform::DeviceEvents::Flush();
  const auto vibrations = lines.OfKind("vibrate");
  ASSERT_EQ(vibrations.size(), 2u);
  EXPECT_EQ(vibrations[0]["ms"], 40);
  EXPECT_EQ(vibrations[1]["pattern"], nlohmann::json({0, 50, 60, 40}));
  EXPECT_EQ(vibrations[1]["repeat"], -1);
  // Neither form of vibrate takes a string, so the call fails and is not silently ignored.
  EXPECT_THROW(vibrator->Call("vibrate", {std::string("long")}), platform::JavaException);
}

}  // namespace
