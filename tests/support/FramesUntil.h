#pragma once
// Frames, each after a short real wait for the network, until `done` (false after 10 s).
#include <chrono>
#include <functional>
#include <thread>

inline bool FramesUntil(const std::function<void()>& frame, const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    frame();
  }
  return true;
}
