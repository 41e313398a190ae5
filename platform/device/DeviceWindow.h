#pragma once
// The game's window as the device sees it: whether one is open (message boxes and
// the desktop's URL opener need it) and its size. The runner says when it opens and
// closes; without a window the device is a headless phone of kHeadlessWidth x
// kHeadlessHeight pixels at kHeadlessDpi.
#include <utility>

struct SDL_Window;

namespace platform {

class DeviceWindow {
public:
  static constexpr int kHeadlessWidth = 1280;
  static constexpr int kHeadlessHeight = 720;
  static constexpr float kHeadlessDpi = 320.0f;

  // Main thread. A window sends store and web links to the desktop's opener;
  // without one they are only traced.
  static void Set(SDL_Window* window);
  static SDL_Window* Get();
  static bool IsOpen() { return Get() != nullptr; }

  // Main thread: the window's drawable size in pixels and the display's density.
  static std::pair<int, int> Size();
  static float Dpi();
  // The headless phone's density (kHeadlessDpi until set), for runs that play another screen.
  static void SetHeadlessDpi(float dpi);
};

}  // namespace platform
