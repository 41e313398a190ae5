/*
 * Feeds touches and back presses into an Input module and checks what its static readers report
 * after each engine frame. Pushed events wait until Frame() runs the module. The per-frame view
 * then gives one phase per finger, while the sub-frame list keeps the separate samples, so each
 * expectation depends on how many frames have run since the push.
 */
#include "engine/Engine.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::TouchPhase;

struct InputTest : ::testing::Test {
  engine::Engine e;
  // Must stay below the engine, which its initializer uses. The engine takes the unique_ptr; this
  // raw pointer is for pushing events.
  Input* input = e.AddModule(std::make_unique<Input>());
  void Frame() { e.Frame(1.0f / 60.0f); }
};

TEST_F(InputTest, ASwipeInsideOneFrameKeepsEverySampleAndShowsBeginThenEnd) {
  input->PushTouch(0, TouchPhase::Began, {100, 100}, 0.001);
  input->PushTouch(0, TouchPhase::Moved, {150, 100}, 0.004);
  input->PushTouch(0, TouchPhase::Ended, {220, 100}, 0.009);
  Frame();
  ASSERT_EQ(Input::subFrameTouches().size(), 3u);
  EXPECT_EQ(Input::subFrameTouches()[2].phase, TouchPhase::Ended);
  // Deltas are taken from the sample before: 0.009 - 0.004 s, and 220 - 150 = 70 across.
  EXPECT_NEAR(Input::subFrameTouches()[2].deltaTime, 0.005f, 1e-6f);
  EXPECT_EQ(Input::subFrameTouches()[2].deltaPosition, glm::vec2(70, 0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // The end was held back one frame so the begin could be seen; no new sample comes with it.
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::subFrameTouches().empty());
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AHeldFingerIsStationaryThenMovesThenEnds) {
  input->PushTouch(3, TouchPhase::Began, {10, 10}, 0.0);
  Frame();
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  input->PushTouch(3, TouchPhase::Moved, {30, 10}, 0.03);
  input->PushTouch(3, TouchPhase::Moved, {40, 10}, 0.04);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Both moves fold into one, from last frame's place: 40 - 10 = 30.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, 0));
  input->PushTouch(3, TouchPhase::Ended, {40, 10}, 0.05);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range reads empty
}

TEST_F(InputTest, BackKeyIsDownForOneFrame) {
  input->PressBack();
  EXPECT_FALSE(Input::backKeyDown());
  Frame();
  EXPECT_TRUE(Input::backKeyDown());
  Frame();
  EXPECT_FALSE(Input::backKeyDown());
}

}  // namespace
