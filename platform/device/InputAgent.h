#pragma once
// The maker's input agent as the desktop plays it: every touch sample the window or
// the input script recorded since the last frame, each with its own time, read one
// at a time into the agent's fields. Positions are fractions of the screen (0 to 1);
// back index 0 is a finger's newest sample, higher indexes are older.
//   touchCount()I, backTouchCount(I)I, readTouch(II)V, update(Z)V
//   fields fingerId I, deltaTime F, position_x F, position_y F, touchPhase I
#include "platform/device/JavaObject.h"

#include "engine/input/Input.h"

namespace platform {

class InputAgent : public JavaObject {
public:
  static constexpr const char* kClassName = "com.zelmont.inputagent.InputAgent";

  InputAgent();

  // Takes this frame's samples from the engine's input, grouped by finger in the
  // order the fingers are listed; without multi-touch only the first finger.
  void update(bool multiTouchEnabled);
  int touchCount() const { return static_cast<int>(m_Fingers.size()); }
  int backTouchCount(int finger) const;
  void readTouch(int finger, int back);

  // Writes one sample into the fields, as readTouch does (the substitute uses it too).
  static void WriteSample(JavaObject& agent, const engine::Touch& touch);

private:
  std::vector<std::vector<engine::Touch>> m_Fingers;  // per finger, oldest first
};

}  // namespace platform
