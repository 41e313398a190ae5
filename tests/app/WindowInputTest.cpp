// The game in a window, driven by a real mouse and keyboard (X events from
// xdotool): a slider dragged with the mouse, and typing on the touch keyboard.
// Runs only with a display and xdotool, e.g. `xvfb-run -s "-screen 0 1600x900x24"`;
// skipped otherwise.
#include "app/GameRunner.h"
#include "engine/GameObject.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Slider.h"

#include "support/TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

struct WindowInputTest : ::testing::Test {
  std::unique_ptr<GameRunner> runner;
  std::string window;

  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display || Shell("command -v xdotool").empty()) GTEST_SKIP() << "needs a display and xdotool";
    GameOptions options;
    options.dataDir = TestTempDir("window_input");
    runner = std::make_unique<GameRunner>(options);
    ASSERT_TRUE(runner->Start());
    if (engine::GraphicsDevice::backend() != engine::GraphicsBackend::Window) GTEST_SKIP() << "no window opened";
    Frames(30);
    window = Shell("xdotool search --sync --name 'Touchdown Runner' | head -1");
    while (!window.empty() && (window.back() == '\n' || window.back() == ' ')) window.pop_back();
    ASSERT_FALSE(window.empty());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner->Step();
  }
  // An xdotool command on the game's window, then a few frames to take it in.
  void Xdo(const std::string& args) {
    std::system(("xdotool " + args + " >/dev/null 2>&1").c_str());
    Frames(4);
  }
};

TEST_F(WindowInputTest, TheMouseDragsASliderAndTheKeyboardTypesOnTheTouchKeyboard) {
  // Over every page: a slider 600 wide, 40 high, at window pixels x 340..940, y 340..380.
  auto* canvasObject = engine::GameObject::Create("Window Test Canvas");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->sortingOrder = 10000;
  canvasObject->AddComponent<engine::CanvasScaler>()->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  auto* go = engine::GameObject::Create("Slider", &canvasObject->transform());
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
  const float scale = static_cast<float>(engine::GraphicsDevice::screenWidth()) / 1280.0f;
  rect->anchoredPosition = glm::vec2(340, 720 - 380) * scale;
  rect->sizeDelta = glm::vec2(600, 40) * scale;
  go->AddComponent<engine::Image>();
  auto* slider = go->AddComponent<engine::Slider>();
  Frames(5);

  Xdo("mousemove --window " + window + " 490 360");  // a quarter along
  Xdo("mousedown 1");
  EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
  Xdo("mousemove --window " + window + " 640 300");
  Xdo("mousemove --window " + window + " 790 300");  // dragged off it vertically: still its finger
  Xdo("mouseup 1");
  EXPECT_NEAR(slider->value(), 0.75f, 0.01f);

  auto keyboard = engine::TouchScreenKeyboard::Open("");
  Frames(3);
  Xdo("type --window " + window + " Ann");
  Xdo("key --window " + window + " BackSpace");
  Xdo("key --window " + window + " Return");
  EXPECT_EQ(keyboard->text(), "An");
  EXPECT_EQ(keyboard->status(), engine::TouchScreenKeyboard::Status::Done);
}

}  // namespace
