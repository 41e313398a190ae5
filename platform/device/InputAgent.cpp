/*
 * Gathers the frame's touch samples per finger and hands them to the bridge one at a time.
 * update() must run first in a frame; backTouchCount then tells how many older samples a finger
 * has, and readTouch copies a chosen one into the object's fields.
 */
#include "platform/device/InputAgent.h"

#include <algorithm>

namespace platform {

InputAgent::InputAgent() : JavaObject(kClassName) {
  Define("touchCount", [this](const JavaArgs&) -> JavaValue { return touchCount(); });
  Define("backTouchCount", [this](const JavaArgs& args) -> JavaValue { return backTouchCount(Arg<int>(args, 0)); });
  Define("readTouch", [this](const JavaArgs& args) -> JavaValue {
    readTouch(Arg<int>(args, 0), Arg<int>(args, 1));
    return {};
  });
  Define("update", [this](const JavaArgs& args) -> JavaValue {
    update(Arg<bool>(args, 0));
    return {};
  });
  // Fills the fields with a default touch, so they exist before the first readTouch.
  WriteSample(*this, engine::Touch{});
}

void InputAgent::update(bool multiTouchEnabled) {
  m_Fingers.clear();
  // Finds a finger's slot by id, or -1. Slots follow the order in which fingers first appear in
  // the samples.
  const auto slotOf = [this](int fingerId) {
    for (size_t i = 0; i < m_Fingers.size(); ++i)
      if (m_Fingers[i].front().fingerId == fingerId) return static_cast<int>(i);
    return -1;
  };
  for (const engine::Touch& sample : engine::Input::subFrameTouches()) {
    const int slot = slotOf(sample.fingerId);
    if (slot < 0)
      m_Fingers.push_back({sample});
    else
      m_Fingers[static_cast<size_t>(slot)].push_back(sample);
  }
  // A finger held still records nothing new, but it is still down.
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    if (slotOf(touch.fingerId) < 0) m_Fingers.push_back({touch});
  }
  // Without multi-touch the first slot is kept with all its samples.
  if (!multiTouchEnabled && m_Fingers.size() > 1) m_Fingers.resize(1);
}

int InputAgent::backTouchCount(int finger) const {
  if (finger < 0 || finger >= touchCount()) return 0;
  // The newest sample is not counted: three samples give 2.
  return static_cast<int>(m_Fingers[static_cast<size_t>(finger)].size()) - 1;
}

void InputAgent::readTouch(int finger, int back) {
  // An unknown finger leaves the fields as the last read set them.
  if (finger < 0 || finger >= touchCount()) return;
  const auto& samples = m_Fingers[static_cast<size_t>(finger)];
  const int newest = static_cast<int>(samples.size()) - 1;
  // With three samples, back 1 reads index 1, and back 5 is clamped to the oldest, index 0.
  WriteSample(*this, samples[static_cast<size_t>(std::clamp(newest - back, 0, newest))]);
}

void InputAgent::WriteSample(JavaObject& agent, const engine::Touch& touch) {
  const glm::ivec2 screen = engine::Input::screenSize();
  agent.SetField("fingerId", touch.fingerId);
  agent.SetField("deltaTime", touch.deltaTime);
  // Pixels become a fraction of the screen: 640 of 1280 gives 0.5. A screen without size gives 0
  // instead of a division by zero.
  agent.SetField("position_x", screen.x > 0 ? touch.position.x / static_cast<float>(screen.x) : 0.0f);
  agent.SetField("position_y", screen.y > 0 ? touch.position.y / static_cast<float>(screen.y) : 0.0f);
  agent.SetField("touchPhase", static_cast<int>(touch.phase));
}

}  // namespace platform
