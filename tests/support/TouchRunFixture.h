#pragma once
// A runner fixture driven the way a player does: the touch input at the reference
// density with swipes on (tilt steering off) and the HUD's hold buttons.
#include "support/RunnerFixture.h"

#include "engine/Time.h"
#include "platform/device/DeviceWindow.h"
#include "run/input/SubFrameInput.h"
#include "run/input/cInputManager.h"
#include "ui/hud/cGameplayControlButtonsListener.h"

namespace runner_test {

class TouchRunFixture : public RunnerFixture {
protected:
  void SetUp() override {
    platform::DeviceWindow::SetHeadlessDpi(cInputManager::kReferenceDpi);
    SubFrameInput::Reset();
    RunnerFixture::SetUp();
  }
  void TearDown() override {
    RunnerFixture::TearDown();
    platform::DeviceWindow::SetHeadlessDpi(platform::DeviceWindow::kHeadlessDpi);
    SubFrameInput::Reset();
  }
  void AddServices() override {
    touch = engine::GameObject::Create("EventSystem")->AddComponent<cInputManager>();
    buttons = engine::GameObject::Create("HUD")->AddComponent<cGameplayControlButtonsListener>();
  }

  // A swipe from the screen's middle that begins and ends inside one frame.
  void Swipe(glm::vec2 along) {
    const double now = engine::Time::unscaledTimeAsDouble();
    const glm::vec2 from(640, 360);
    input->PushTouch(0, engine::TouchPhase::Began, from, now + 0.001);
    input->PushTouch(0, engine::TouchPhase::Moved, from + along * 0.5f, now + 0.005);
    input->PushTouch(0, engine::TouchPhase::Ended, from + along, now + 0.009);
    Frames(1);
  }

  cInputManager* touch = nullptr;
  cGameplayControlButtonsListener* buttons = nullptr;
};

}  // namespace runner_test
