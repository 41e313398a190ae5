#pragma once
// The game camera's tuning: follow rates, framing arms, shake and field-of-view
// ramps. Authored data; the constructor holds the design values.
#include "core/cJsonIO.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

class cCameraData {
public:
  float m_fMaxSpeed = 80.0f;  // position follow rate: the lerp factor per step is step time x this
  float m_fFadeInOutTime = 3.0f;
  float m_fCameraIntroSpeed = 2.0f;
  float m_EndZoneYOffset = -0.5f;
  float m_EndZoneArmLength = 2.0f;
  glm::vec3 m_vEndZoneRotation{0.0f, 20.0f, 0.0f};
  float m_TackleCamYOffset = -0.5f;
  float m_TackleCamArmLength = 4.0f;
  glm::vec3 m_vTackleCamRotation{15.0f, 10.0f, 0.0f};
  float m_fArmLength = 5.0f;
  float m_fRotSpringForce = 10.0f;  // the yaw spring constant is this x pi
  float fYOffset = 1.0f;
  float fTargetYPos = 1.0f;
  float fTurnCameraOffsetMaximum = 1.0f;
  float m_fDefaultShakeMagnitude = 0.1f;
  float m_fDefaultShakeFrequency = 2.0f;
  float m_fSprintingShakeMagnitude = 2.0f;
  float m_fSprintingShakeFrequency = 5.0f;
  float m_fSurgemodeShakeMagnitude = 2.0f;
  float m_fSurgemodeShakeFrequency = 5.0f;
  float m_FOVChangeSpeed = 5.0f;  // degrees per second; also scales the shake ramps
  int m_SprintingFOV = 30;
  int m_SurgemodeFOV = 30;
  int m_DefaultFOV = 60;
  bool m_bEnableCameraShake = true;
  float m_fCameraFTUESpeed = 1.0f;

  static std::shared_ptr<cCameraData> FromJson(const cJsonIO::Json& json);
  // The asset below the content folder; the defaults when it is missing.
  static std::shared_ptr<cCameraData> Load(const std::string& path);
};
