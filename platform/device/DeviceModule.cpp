#include "platform/device/DeviceModule.h"

#include "platform/device/DeviceEvents.h"
#include "platform/device/DeviceWindow.h"
#include "platform/device/UiThread.h"

namespace platform {

DeviceModule::DeviceModule(SDL_Window* window) { DeviceWindow::Set(window); }

DeviceModule::~DeviceModule() {
  if (!DeviceWindow::IsOpen()) UiThread::WaitIdle();
  DeviceEvents::Flush();
  DeviceWindow::Set(nullptr);
}

void DeviceModule::OnInput() {
  // With a window the UI thread may sit in a message box the player has not answered.
  if (!DeviceWindow::IsOpen()) UiThread::WaitIdle();
  DeviceEvents::Flush();
}

}  // namespace platform
