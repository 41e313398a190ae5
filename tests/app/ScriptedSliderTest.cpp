// A slider over the game's pages, dragged headless by the input script's touches.
#include "app/GameRunner.h"
#include "engine/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Slider.h"

#include "support/TestTempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A touch's x gives the value (x - 340) / 600, so the script's 490, 640 and 790 stand for 0.25,
// 0.5 and 0.75. Both moves lie at y 420, off the slider's 340..380 band: a drag that began on it
// must go on being followed.
TEST(ScriptedSlider, TheScriptsTouchesDragASliderDrawnOverThePages) {
  const std::string dir = TestTempDir("scripted_slider");
  const std::string script = dir + "/drag.jsonl";
  // On the 1280 x 720 screen the slider covers x 340..940, y 340..380.
  std::ofstream(script) << R"({"frame": 40, "kind": "touch", "phase": "began", "x": 490, "y": 360}
{"frame": 42, "kind": "touch", "phase": "moved", "x": 640, "y": 420}
{"frame": 44, "kind": "touch", "phase": "moved", "x": 790, "y": 420}
{"frame": 46, "kind": "touch", "phase": "ended", "x": 790, "y": 420}
)";
  GameOptions options;
  options.headless = true;
  options.dataDir = dir;
  options.inputPath = script;
  options.seed = 3;
  GameRunner runner(options);
  ASSERT_TRUE(runner.Start());
  // The first touch comes at frame 40, so a slider built after 30 frames is in place before it.
  for (int i = 0; i < 30; ++i) runner.Step();

  auto* canvasObject = engine::GameObject::Create("Test Canvas");
  canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 10000;
  canvasObject->AddComponent<engine::CanvasScaler>()->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  auto* go = engine::GameObject::Create("Slider", &canvasObject->transform());
  auto* rect = go->AddComponent<engine::RectTransform>();
  // With anchors and pivot at the lower left, anchoredPosition places the slider's own corner.
  rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
  // The canvas keeps to real pixels, so the layout is scaled by hand: a 1920-wide screen gives 1.5
  // and a left edge at 510.
  const float scale = static_cast<float>(engine::GraphicsDevice::screenWidth()) / 1280.0f;
  rect->anchoredPosition = glm::vec2(340, 340) * scale;
  rect->sizeDelta = glm::vec2(600, 40) * scale;
  go->AddComponent<engine::Image>();
  auto* slider = go->AddComponent<engine::Slider>();
  std::vector<float> values;
  slider->onValueChanged.Add([&](float v) { values.push_back(v); });

  for (int i = 0; i < 11; ++i) runner.Step();  // through frame 41
  EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);
  for (int i = 0; i < 10; ++i) runner.Step();
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
  // One change for the touch-down and one for each move; the lift repeats x 790 and announces
  // nothing.
  ASSERT_EQ(values.size(), 3u);
  EXPECT_NEAR(values[1], 0.5f, 1e-3f);
}

}  // namespace
