#pragma once
// Touches, tilt and the back key. Whatever feeds the game (the window's mouse and
// touch events, or an input script when headless) pushes timestamped samples; at
// the start of each frame they become this frame's touches. Every sample between
// two frames is kept, so a swipe that starts and ends inside one frame is not lost.
#include "engine/Module.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <mutex>
#include <vector>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};       // pixels from the bottom-left corner
  glm::vec2 deltaPosition{0.0f};  // since the finger's previous sample
  float deltaTime = 0.0f;         // seconds since the finger's previous sample
  TouchPhase phase = TouchPhase::Began;
  double time = 0.0;              // unscaled seconds when it was sampled
};

class Input : public Module {
public:
  Input();
  ~Input() override;

  // The input of the running engine; null when none is installed.
  static Input* Instance();

  // This frame's touches, one per finger down (or just lifted).
  static int touchCount();
  static Touch GetTouch(int index);
  // Every sample of this frame, oldest first.
  static const std::vector<Touch>& subFrameTouches();
  static glm::vec3 acceleration();
  // True on the frame the back key was pressed.
  static bool backKeyDown();
  static glm::ivec2 screenSize();
  static float screenDpi();
  static bool multiTouchEnabled();
  // The gyroscope runs only while the game asks for it (it costs the battery); off
  // at first, and always off without an input installed.
  static bool gyroEnabled();
  static void SetGyroEnabled(bool enabled);

  // Feeding. Thread-safe; samples are taken in at the next frame start.
  void PushTouch(int fingerId, TouchPhase phase, glm::vec2 positionPixels, double time);
  void SetAcceleration(const glm::vec3& acceleration);
  void PressBack();
  void SetScreen(glm::ivec2 size, float dpi);
  void SetMultiTouchEnabled(bool enabled);

  void OnInput() override;

private:
  struct Finger {
    Touch last;
    glm::vec2 frameStart{0.0f};  // position when this frame began
    bool beganThisFrame = false, endedThisFrame = false, movedThisFrame = false;
    bool endNextFrame = false;  // began and ended inside one frame: show the end next frame
    bool shownEnded = false;
  };
  std::mutex m_Lock;
  std::vector<Touch> m_Pending;
  int m_PendingBack = 0;
  glm::vec3 m_PendingAcceleration{0.0f, 0.0f, -1.0f};

  std::map<int, Finger> m_Fingers;
  std::vector<Touch> m_FrameTouches;
  std::vector<Touch> m_SubFrame;
  glm::vec3 m_Acceleration{0.0f, 0.0f, -1.0f};  // device lying flat
  bool m_bBackDown = false;
  glm::ivec2 m_ScreenSize{1280, 720};
  float m_fDpi = 212.0f;
  bool m_bMultiTouch = false;
  bool m_bGyroEnabled = false;
};

}  // namespace engine
