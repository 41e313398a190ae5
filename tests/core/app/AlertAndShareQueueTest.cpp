// Built with ThreadSanitizer in CI: the main thread queues alerts and shares while
// the device's UI thread takes them out, and alert answers come back by message.
#include "core/app/ZelApp_AndroidJava.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "platform/device/Activity.h"
#include "platform/device/AlertDialog.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/UiThread.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using platform::AlertDialog;

class AnswerCounter : public engine::Component {
public:
  bool OnMessage(const std::string& method, const std::string& argument) override {
    if (method != "onNativeAlertCallback") return false;
    answers.push_back(argument);
    return true;
  }
  std::vector<std::string> answers;
};

TEST(AlertAndShareQueues, ManyRequestsFromTheMainThreadAreEachShownOnceInOrder) {
  const char* base = std::getenv("GAME_TEST_TMP");
  const auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "queues";
  std::filesystem::remove_all(dir);
  engine::Application::SetPersistentDataPath(dir.string());
  auto activity = platform::Activity::Current();
  activity->getPackageManager()->SetAppPackageName("com.zelmont.touchdownrunner");
  activity->ClearStartedActivities();
  AlertDialog::DismissAll();

  engine::Engine engine;
  auto* counter = engine::GameObject::Create("ZelApp")->AddComponent<AnswerCounter>();
  const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G'};
  constexpr int kRequests = 400;
  int presses = 0;
  for (int i = 0; i < kRequests; ++i) {
    const std::string n = std::to_string(i);
    if (i % 2)
      ZelApp_AndroidJava::ShowNativeAlert("alert " + n, "message", "Not Now", std::string("OK"));
    else
      ZelApp_AndroidJava::ShowNativeAlert("alert " + n, "message", "OK", std::nullopt);
    ZelApp_AndroidJava::ShowShareSheet("share " + n, "", i % 3 ? std::span<const uint8_t>(png) : std::span<const uint8_t>(),
                                       "http://x");
    // The player answers now and then while more requests arrive; answers come
    // back from the UI thread as messages delivered by the next frame.
    if (i % 10 == 9 && AlertDialog::PressOnTop(AlertDialog::BUTTON_POSITIVE)) ++presses;
    if (i % 25 == 0) engine.Frame(1.0f / 60.0f);
  }
  platform::UiThread::WaitIdle();
  engine.Frame(1.0f / 60.0f);

  // Every alert was shown exactly once: either still open or answered.
  const auto open = AlertDialog::OpenDialogs();
  EXPECT_EQ(static_cast<int>(open.size()) + presses, kRequests);
  EXPECT_EQ(static_cast<int>(counter->answers.size()), presses);
  for (size_t i = 1; i < open.size(); ++i) {
    const int before = std::stoi(open[i - 1].title.substr(6)), after = std::stoi(open[i].title.substr(6));
    EXPECT_LT(before, after);  // shown in the order asked for
  }
  const auto shares = activity->StartedActivities();
  ASSERT_EQ(static_cast<int>(shares.size()), kRequests);
  for (int i = 0; i < kRequests; ++i) {
    const auto& send = *shares[static_cast<size_t>(i)]->getTarget();
    EXPECT_EQ(send.getStringExtra(platform::Intent::EXTRA_TEXT), "share " + std::to_string(i) + " http://x");
    EXPECT_EQ(send.hasExtra(platform::Intent::EXTRA_STREAM), i % 3 != 0);
  }
  AlertDialog::DismissAll();
  activity->ClearStartedActivities();
  platform::DeviceEvents::Flush();
}

}  // namespace
