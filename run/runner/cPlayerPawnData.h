#pragma once
// The runner's tuning asset: speeds, multipliers, move distances, the speed and move
// curves and the move clips. Authored data; the constructor holds the values a new
// asset starts with.
#include "core/cJsonIO.h"
#include "engine/AnimationCurve.h"

#include <memory>
#include <string>

class cPlayerPawnData {
public:
  // An animation clip as the runner needs it: its state name and its length.
  struct sClip {
    std::string m_Name;
    float m_fLength = 0.0f;
  };

  static constexpr const char* kPath = "runner/player_pawn_data.json";

  cPlayerPawnData();

  float m_fRunSpeedMax = 4.0f;
  float m_fRunSpeedAcceleration = 2.0f;
  float m_fSprintSpeedAcceleration = 2.0f;
  float m_fSprintingSpeedMultiplier = 1.3f;
  float m_fTruckingSpeedMultiplier = 0.8f;
  float m_fRunningSlowdown = 0.2f;
  engine::AnimationCurve m_RunSpeedCurve;
  engine::AnimationCurve m_SprintSpeedCurve;
  float m_fSurgeModeDuration = 5.0f;
  float m_fTurnSpeedMax = 90.0f;
  float m_fTurnSpeedAcceleration = 2.0f;
  float m_fTurnCameraOssetAcceleration = 0.5f;
  engine::AnimationCurve m_TurnSpeedCurve;
  float m_fSprintingTurningSpeed = 0.8f;
  float m_fDodgeDistance = 3.0f;
  float m_fSpinDistance = 2.0f;
  engine::AnimationCurve m_JukeMoveCurveX;
  engine::AnimationCurve m_SpinMoveCurveX;
  sClip m_JukeClip;
  sClip m_SpinClip;
  float m_fJumpUpForce = 600.0f;
  float m_fJumpForwardForce = 600.0f;
  float m_fFallDuration = 1.0f;
  float m_fEvasionTimerDelay = 0.8f;
  float m_fDodgeEvasionCheckDistance = 4.0f;
  float m_fJumpEvasionCheckDistance = 2.0f;
  float m_fTruckEvasionCheckDistance = 1.0f;

  static std::shared_ptr<cPlayerPawnData> FromJson(const cJsonIO::Json& json);
  // The asset below the content folder; the constructor values when it is missing.
  static std::shared_ptr<cPlayerPawnData> Load(const std::string& path = kPath);
};
