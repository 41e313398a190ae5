/*
 * Registers the camera for global lookup, then stores and traces each mode it is given.
 */
#include "presentation/cCameraManager.h"

#include "core/Main.h"
#include "engine/Trace.h"

void cCameraManager::Awake() { Main::Register(Main::CameraManager, this, "CameraManager"); }

void cCameraManager::SetCameraMode(eCameraMode mode) {
  m_cameraMode = mode;
  engine::Trace::Write("camera_mode", {{"mode", static_cast<int>(mode)}});
}
