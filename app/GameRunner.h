#pragma once
// Runs the game: sets up the engine, the folders and the trace, loads the boot
// scene, and steps frames headless (fixed frame time) or in a window (real time).
// Tests drive it in process; the executable wraps it.
#include "app/FrameTimes.h"
#include "app/GameOptions.h"
#include "engine/Engine.h"

#include <memory>
#include <string>

union SDL_Event;
namespace engine {
class Input;
}

class GameRunner {
public:
  explicit GameRunner(GameOptions options);
  ~GameRunner();

  // Prepares everything and asks for the boot scene; false when set-up failed.
  bool Start();
  // One frame; false once the game should stop.
  bool Step();
  // Start, then frames until the frame limit, a quit or the window closing.
  int Run();

  engine::Engine& engine() { return *m_Engine; }
  int framesRun() const { return m_nFrames; }
  bool isHeadless() const { return m_Options.headless; }

private:
  struct Window;
  void HandleEvent(const SDL_Event& event);
  void SyncTextInput();
  GameOptions m_Options;
  std::unique_ptr<engine::Engine> m_Engine;
  std::unique_ptr<Window> m_Window;
  engine::Input* m_Input = nullptr;
  int m_nFrames = 0;
  unsigned long long m_LastTicks = 0;
  FrameTimes m_FrameTimes;  // windowed runs
  std::string m_LastFrameState;
  double m_LastFrameWork = 0.0;
  int m_nLastFrameDrawCalls = 0;
};
