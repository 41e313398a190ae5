/*
 * Drives the game camera through the tutorial. StartFtueState switches the camera mode and frames
 * entry 0, later calls step between entries, and either ending returns the camera to in-game mode
 * and destroys the rig.
 */
#include "presentation/camera/cFTUECamera.h"

#include "core/Main.h"
#include "engine/Log.h"
#include "presentation/camera/cCameraManager.h"
#include "run/flow/cGameModeManager.h"

void cFTUECamera::StartFtueState() {
  if (cCameraManager* camera = Main::CameraManager.get()) camera->SetCameraMode(cCameraManager::eCameraMode::FTUE);
  SetCameraTarget(0);
}

void cFTUECamera::SetCameraTarget(int iIndex) {
  // Stepping back from 0 asks for -1, which logs an error and leaves both the view and
  // m_iCurrentTarget as they were.
  if (iIndex < 0 || iIndex >= static_cast<int>(m_vCamPostions.size()) || !m_vCamPostions[static_cast<size_t>(iIndex)]) {
    engine::Log::Error("Fatal: invalid index passed to camera controller");
    return;
  }
  engine::Transform* position = m_vCamPostions[static_cast<size_t>(iIndex)];
  // A position without a child serves as its own look-at point.
  engine::Transform* lookAt = position->childCount() > 0 ? position->GetChild(0) : position;
  if (cCameraManager* camera = Main::CameraManager.get()) camera->SetTrackTarget(position, lookAt);
  m_iCurrentTarget = iIndex;
}

void cFTUECamera::DisableFtueCamera() {
  if (cCameraManager* camera = Main::CameraManager.get())
    camera->SetCameraMode(cCameraManager::eCameraMode::InGameCamera);
  gameObject().SetActive(false);
  engine::Destroy(&gameObject());
}

void cFTUECamera::EndFtueCamera() {
  if (cCameraManager* camera = Main::CameraManager.get())
    camera->SetCameraMode(cCameraManager::eCameraMode::InGameCamera);
  // Unlike DisableFtueCamera, this ending also moves the run on.
  if (cGameModeManager* run = Main::GameModeManager.get()) run->SetState(cGameModeManager::InGameState::Countdown);
  engine::Destroy(&gameObject());
}
