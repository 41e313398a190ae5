#pragma once
// Ties the device to the frame: at the start of each frame, before native messages
// are delivered, a headless device first lets its UI thread finish what the last
// frame asked of it (so a headless run with the same input is the same run), then
// the device's events go to the trace. The runner adds it with its window (or null).
#include "engine/Module.h"

struct SDL_Window;

namespace platform {

class DeviceModule : public engine::Module {
public:
  explicit DeviceModule(SDL_Window* window);
  ~DeviceModule() override;
  void OnInput() override;
};

}  // namespace platform
