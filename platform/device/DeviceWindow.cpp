/*
 * Keeps the current window in an atomic pointer and answers size and density questions from it, or
 * from the headless values when it is null.
 */
#include "platform/device/DeviceWindow.h"

#include "engine/Application.h"
#include "engine/Log.h"

#include <SDL.h>

#include <atomic>

namespace platform {
namespace {
std::atomic<SDL_Window*> g_Window{nullptr};  // read by the UI thread for message boxes
std::atomic<float> g_HeadlessDpi{DeviceWindow::kHeadlessDpi};
}

void DeviceWindow::Set(SDL_Window* window) {
  g_Window.store(window);
  if (window) {
    // Installed along with the window and removed when Set receives null. A link that fails to
    // open is logged as a warning and is not reported to the caller.
    engine::Application::SetURLOpener([](const std::string& url) {
      if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning("The link {0} could not be opened ({1})", url, SDL_GetError());
    });
  } else {
    engine::Application::SetURLOpener(nullptr);
  }
}

SDL_Window* DeviceWindow::Get() { return g_Window.load(); }

std::pair<int, int> DeviceWindow::Size() {
  if (SDL_Window* window = Get()) {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    return {width, height};
  }
  return {kHeadlessWidth, kHeadlessHeight};
}

float DeviceWindow::Dpi() {
  if (SDL_Window* window = Get()) {
    float dpi = 0;
    // A failed query or a density of zero falls through to the headless value, so callers still
    // get a usable number.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0 && dpi > 0) return dpi;
  }
  return g_HeadlessDpi.load();
}

void DeviceWindow::SetHeadlessDpi(float dpi) { g_HeadlessDpi.store(dpi); }

}  // namespace platform
