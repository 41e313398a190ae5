#include "core/app/EffectiveDPI.h"

#include "core/app/ZelApp_AndroidJava.h"
#include "platform/device/DeviceWindow.h"

float EffectiveDPI::Value() {
  const float dpi = platform::DeviceWindow::Dpi();
  const int screenWidth = platform::DeviceWindow::Size().first;
  const int decorWidth = ZelApp_AndroidJava::GetCurrentActivity()->getDecorViewWidth();
  // A window not laid out yet has no width; its density is then the display's own.
  if (decorWidth <= 0) return dpi;
  return dpi * static_cast<float>(screenWidth) / static_cast<float>(decorWidth);
}
