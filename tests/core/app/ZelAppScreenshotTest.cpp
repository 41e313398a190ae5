/*
 * Clears the screen to red, has ZelApp read it back as a texture, then shares that texture and
 * reads the resulting PNG file. Both pictures must be 64 by 48 pixels and red at the sampled
 * point. The share is carried out on the UI thread, so the test has to wait for that thread before
 * it opens the file.
 */
#include "support/RenderTestSupport.h"

#include "core/app/ZelApp.h"
#include "engine/render/Graphics.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"
#include "platform/device/Activity.h"
#include "platform/device/UiThread.h"

#include <filesystem>

namespace {

class ZelAppScreenshot : public HeadlessRenderTest {};

TEST_F(ZelAppScreenshot, ReadsTheScreenBackAndSharesItAsPng) {
  const char* base = std::getenv("GAME_TEST_TMP");
  const auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "screenshot";
  std::filesystem::remove_all(dir);
  engine::Application::SetPersistentDataPath(dir.string());
  platform::Activity::Current()->getPackageManager()->SetAppPackageName(ZelApp::GetBundleIdentifier());
  auto* app = engine::GameObject::Create("ZelApp")->AddComponent<ZelApp>();

  // A null target selects the screen itself instead of a texture.
  engine::Graphics::SetRenderTarget(nullptr);
  engine::Graphics::Clear(true, true, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  engine::Texture2D* shot = app->TakeScreenshot();
  ASSERT_EQ(shot->width(), 64);
  ASSERT_EQ(shot->height(), 48);
  EXPECT_TRUE(Near(shot->GetPixel(10, 10), engine::Color32(255, 0, 0, 255)));

  app->ShowShareSheet("", "", shot, "");
  // Without this wait the file could still be absent or half written when it is read.
  platform::UiThread::WaitIdle();
  int width = 0, height = 0;
  std::vector<engine::Color32> pixels;
  ASSERT_TRUE(engine::PngFile::Read(std::filesystem::path(engine::Application::temporaryCachePath()) / "images" /
                                        "screenshot_image.png",
                                    width, height, pixels));
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 48);
  EXPECT_TRUE(Near(At(pixels, width, 10, 10), engine::Color32(255, 0, 0, 255)));
  platform::Activity::Current()->ClearStartedActivities();
}

}  // namespace
