/*
 * Runs an engine over a button that CallToAction::Add has given an animator, and reads the
 * button's x scale frame by frame. The fixture builds both before each test. The tests then switch
 * the call_to_action flag or fire the Normal trigger, and judge the pulse by the range of scales
 * seen over a stretch of time.
 */
#include "ui/widgets/CallToAction.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class CallToActionPulse : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    button = engine::GameObject::Create("Level_1_Button");
    animator = CallToAction::Add(*button);
  }
  // The time scale is static and outlives the test, so the zero set by the pause test would carry
  // over into the next one.
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }
  float Scale() const { return button->transform().localScale().x; }
  // The smallest and largest scale seen over `seconds`.
  std::pair<float, float> RangeOver(float seconds) {
    float low = Scale(), high = Scale();
    // The slack absorbs the rounding error of the summed steps, so 0.1 s runs six frames and not a
    // seventh.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
      engine.Frame(kFrame);
      low = std::min(low, Scale());
      high = std::max(high, Scale());
    }
    return {low, high};
  }

  LogCapture log;
  engine::Engine engine;
  engine::GameObject* button = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(CallToActionPulse, AtRestTheButtonKeepsItsSize) {
  const auto [low, high] = RangeOver(2.0f);
  EXPECT_EQ(low, 1.0f);
  EXPECT_EQ(high, 1.0f);
}

TEST_F(CallToActionPulse, APulsingButtonBreathesEachLoopAndIsBackToSizeWhenTheFlagGoesOff) {
  RangeOver(0.1f);
  // Menus pulse on while the pause holds the game's time.
  engine::Time::SetTimeScale(0.0f);
  animator->SetBool("call_to_action", true);
  for (int loop = 0; loop < 2; ++loop) {
    SCOPED_TRACE(loop);
    const auto [low, high] = RangeOver(0.8f);
    EXPECT_NEAR(low, 1.0f, 0.005f);
    EXPECT_NEAR(high, 1.08f, 0.005f);
  }
  // The two loops of 0.8 s end at rest, so 0.4 s more is half way through the third.
  RangeOver(0.4f);  // at its largest
  EXPECT_GT(Scale(), 1.07f);
  animator->SetBool("call_to_action", false);
  engine.Frame(kFrame);
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_EQ(button->transform().localScale().y, 1.0f);
}

TEST_F(CallToActionPulse, NormalPutsAPulsingButtonBackToRestBeforeItPulsesAgain) {
  animator->SetBool("call_to_action", true);
  RangeOver(0.4f);
  ASSERT_GT(Scale(), 1.05f);
  animator->SetTrigger("Normal");
  engine.Frame(kFrame);
  EXPECT_EQ(Scale(), 1.0f);
  const auto [low, high] = RangeOver(0.8f);
  EXPECT_NEAR(high, 1.08f, 0.005f) << "the flag is still on";
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{}) << "the trigger is the controller's";
}

}  // namespace
