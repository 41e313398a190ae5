#pragma once
// The game camera. For now the modes the run asks for and the values it sets;
// framing, following and cut-scenes come with the camera itself.
#include "engine/Component.h"

#include <string>

class cCameraManager : public engine::Component {
public:
  enum class eCameraMode : int {
    RigidFollow = 0,
    FTUE = 1,
    InGameCamera = 2,
    ReplayCamera = 3,
    IntroCamera = 4,
    EndZoneCamera = 5,
    ResultsCamera = 6,
    GamesReplay = 7,
  };

  void Awake() override;

  void SetCameraMode(eCameraMode mode);
  eCameraMode GetCameraMode() const { return m_cameraMode; }
  void ChangeFOV(float fov) { m_fFieldOfView = fov; }
  void TeleportToGameplayStartAnchor() {}
  void SetTrackTarget(engine::Transform* target) { m_TrackTarget = target; }
  void SetCameraToTackleMode() {}
  void SetCameraToEndZone() {}
  void SetEndZone(engine::Transform* endZone) { m_EndZone = endZone; }
  void UpdateHolder(bool /*tackled*/) {}
  // The stadium's post-processing profile for the quality level.
  void SetupPostProcessing(const std::string& /*profile*/) {}

  engine::Transform* m_TrackTarget = nullptr;
  engine::Transform* m_EndZone = nullptr;  // the touchdown zone the end cut looks at
  engine::Handle<engine::GameObject> m_CameraHolder;
  bool m_bEnableCameraShake = false;
  float m_fLastRotation = 0.0f;
  float m_fDefaultSpeed = 1.0f;
  float m_fCurrentSpeed = 1.0f;
  float m_fFieldOfView = 60.0f;

private:
  eCameraMode m_cameraMode = eCameraMode::RigidFollow;
};
