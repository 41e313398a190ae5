// The share buttons' screenshots: taken a drawn frame after the press, with the
// localised text, through the app shell's share sheet; a character share that has no
// character yet waits, and says so once.
#include "support/GameHarness.h"

#include "engine/Application.h"
#include "engine/render/PngFile.h"
#include "platform/device/Activity.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/UiThread.h"
#include "progression/cCharacterManager.h"
#include "progression/cZelStoreManager.h"
#include "ui/cScreenShotHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using B = cButton::eButton;

class ScreenShotHelperTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.ReachState(cGameManager::eState::TITLE_SCREEN));
    helper = cScreenShotHelper::Find();
    ASSERT_NE(helper, nullptr);
    // Drops whatever was started on the way to the title, so Shared counts only the test's own
    // shares.
    platform::Activity::Current()->ClearStartedActivities();
  }
  // The texts of the shares started so far.
  std::vector<std::string> Shared() {
    platform::UiThread::WaitIdle();  // the share sheet is shown on the UI thread
    platform::DeviceEvents::Flush();
    std::vector<std::string> texts;
    // The share sheet wraps the real send intent as its target, and the text sits on that inner
    // intent; started activities without a target are no shares and are skipped. The list is
    // cumulative, so an unchanged size later means nothing more was shared.
    for (const auto& intent : platform::Activity::Current()->StartedActivities())
      if (const auto& send = intent->getTarget()) texts.push_back(send->getStringExtra(platform::Intent::EXTRA_TEXT));
    return texts;
  }
  GameHarness game;
  cScreenShotHelper* helper = nullptr;
};

TEST_F(ScreenShotHelperTest, AResultShareGoesOutAFrameLaterWithTheScoreText) {
  ASSERT_FALSE(helper->enabled()) << "idle, it sleeps";
  // Goes through the button action, as a real press would; the other tests call TakeScreenshot
  // directly.
  cButton::PerformAction(B::GAME_RESULT_SHARE, cGameManager::eState::NONE, "ShareButton");
  EXPECT_TRUE(helper->enabled());
  EXPECT_TRUE(Shared().empty()) << "not before a frame has passed";
  game.Frames(1);
  const auto texts = Shared();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0],
            "Check out my score in Touchdown Runner! http://play.google.com/store/apps/details?id=com.zelmont.touchdownrunner");
  // Index 0 is valid because exactly one share was asserted above.
  auto send = platform::Activity::Current()->StartedActivities()[0]->getTarget();
  EXPECT_EQ(send->getStringExtra(platform::Intent::EXTRA_SUBJECT), "Touchdown Runner");
  EXPECT_FALSE(send->getStringExtra(platform::Intent::EXTRA_STREAM).empty()) << "the screenshot goes with it";
  // Without a window the frame is drawn for the picture: the title page, not a blank.
  int width = 0, height = 0;
  std::vector<engine::Color32> pixels;
  ASSERT_TRUE(engine::PngFile::Read(std::filesystem::path(engine::Application::temporaryCachePath()) / "images" /
                                        "screenshot_image.png",
                                    width, height, pixels));
  // Counts the pixels equal to the first one; if that were all of them, the picture would be a
  // single flat colour.
  EXPECT_NE(std::count(pixels.begin(), pixels.end(), pixels.front()), static_cast<long>(pixels.size()));
  game.Frames(1);
  EXPECT_FALSE(helper->enabled()) << "asleep again after the following frame";
  game.Frames(5);
  EXPECT_EQ(Shared().size(), 1u);
}

TEST_F(ScreenShotHelperTest, ACharacterShareWaitsForItsCharacterAndSaysSoOnce) {
  // Without an awarded character the request cannot be completed, which starts the wait.
  Main::CharacterManager->m_LastAwardedCharacterID.clear();
  helper->TakeScreenshot(B::SHARE_CHARACTER_SHARE);
  game.Frames(30);
  EXPECT_TRUE(Shared().empty());
  // Thirty frames pass but the message comes once, so the helper must not log on each retry.
  EXPECT_EQ(game.logs.Count("Unable to share this character; no character found"), 1);
  EXPECT_TRUE(helper->m_bTakeScreenshot) << "still armed";
  // TakeScreenshot is not called again: the request still armed from before picks the character up
  // on the next frame.
  Main::CharacterManager->m_LastAwardedCharacterID = "character_speedster";
  game.Frames(1);
  const auto texts = Shared();
  ASSERT_EQ(texts.size(), 1u);
  // The name is looked up the same way for any wording of the item; an empty one would leave the
  // expected text without its subject.
  const std::string name = Main::ZelStoreManager->GetItemName("character_speedster", false);
  ASSERT_FALSE(name.empty());
  // rfind with position 0 can only match at the start, so this is a prefix test and the rest of
  // the link is left open.
  EXPECT_EQ(texts[0].rfind("I just signed " + name + " in Touchdown Runner! http", 0), 0u) << texts[0];
}

TEST_F(ScreenShotHelperTest, AShareOfAnyOtherKindIsDroppedSilently) {
  // A button that is not a share: the helper must go back to sleep with neither a share nor an
  // error.
  helper->TakeScreenshot(B::RESULT_CONTINUE);
  game.Frames(5);
  EXPECT_TRUE(Shared().empty());
  EXPECT_FALSE(helper->enabled());
  EXPECT_EQ(game.logs.Count(engine::LogLevel::Error), 0);
}

}  // namespace
