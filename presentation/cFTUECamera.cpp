/*
 * Switches the registered game camera to tutorial mode, if there is one.
 */
#include "presentation/cFTUECamera.h"

#include "core/Main.h"
#include "presentation/cCameraManager.h"

void cFTUECamera::StartFtueState() {
  if (cCameraManager* camera = Main::CameraManager.get()) camera->SetCameraMode(cCameraManager::eCameraMode::FTUE);
}
