/*
 * Builds the camera's tuning from a JSON text resource. Load reads and parses the text, then hands
 * it to FromJson, which fills a freshly constructed object. Either way the caller gets an object
 * of its own.
 */
#include "presentation/camera/cCameraData.h"

#include "engine/Resources.h"

// The object is constructed first, so every field already holds its design value when Read is
// handed it. The keys equal the member names letter for letter, including those without the m_
// prefix, such as fYOffset; changing a key cuts that field off from the authored data.
std::shared_ptr<cCameraData> cCameraData::FromJson(const cJsonIO::Json& json) {
  auto data = std::make_shared<cCameraData>();
  cJsonIO::Read(json, "m_fMaxSpeed", data->m_fMaxSpeed);
  cJsonIO::Read(json, "m_fFadeInOutTime", data->m_fFadeInOutTime);
  cJsonIO::Read(json, "m_fCameraIntroSpeed", data->m_fCameraIntroSpeed);
  cJsonIO::Read(json, "m_EndZoneYOffset", data->m_EndZoneYOffset);
  cJsonIO::Read(json, "m_EndZoneArmLength", data->m_EndZoneArmLength);
  cJsonIO::Read(json, "m_vEndZoneRotation", data->m_vEndZoneRotation);
  cJsonIO::Read(json, "m_TackleCamYOffset", data->m_TackleCamYOffset);
  cJsonIO::Read(json, "m_TackleCamArmLength", data->m_TackleCamArmLength);
  cJsonIO::Read(json, "m_vTackleCamRotation", data->m_vTackleCamRotation);
  cJsonIO::Read(json, "m_fArmLength", data->m_fArmLength);
  cJsonIO::Read(json, "m_fRotSpringForce", data->m_fRotSpringForce);
  cJsonIO::Read(json, "fYOffset", data->fYOffset);
  cJsonIO::Read(json, "fTargetYPos", data->fTargetYPos);
  cJsonIO::Read(json, "fTurnCameraOffsetMaximum", data->fTurnCameraOffsetMaximum);
  cJsonIO::Read(json, "m_fDefaultShakeMagnitude", data->m_fDefaultShakeMagnitude);
  cJsonIO::Read(json, "m_fDefaultShakeFrequency", data->m_fDefaultShakeFrequency);
  cJsonIO::Read(json, "m_fSprintingShakeMagnitude", data->m_fSprintingShakeMagnitude);
  cJsonIO::Read(json, "m_fSprintingShakeFrequency", data->m_fSprintingShakeFrequency);
  cJsonIO::Read(json, "m_fSurgemodeShakeMagnitude", data->m_fSurgemodeShakeMagnitude);
  cJsonIO::Read(json, "m_fSurgemodeShakeFrequency", data->m_fSurgemodeShakeFrequency);
  cJsonIO::Read(json, "m_FOVChangeSpeed", data->m_FOVChangeSpeed);
  cJsonIO::Read(json, "m_SprintingFOV", data->m_SprintingFOV);
  cJsonIO::Read(json, "m_SurgemodeFOV", data->m_SurgemodeFOV);
  cJsonIO::Read(json, "m_DefaultFOV", data->m_DefaultFOV);
  cJsonIO::Read(json, "m_bEnableCameraShake", data->m_bEnableCameraShake);
  cJsonIO::Read(json, "m_fCameraFTUESpeed", data->m_fCameraFTUESpeed);
  return data;
}

// Missing text and text that does not parse both end in the defaults, so the result is never null.
// cCameraManager relies on this and dereferences its data without a check.
std::shared_ptr<cCameraData> cCameraData::Load(const std::string& path) {
  const auto text = engine::Resources::ReadText(path);
  if (!text) return std::make_shared<cCameraData>();
  const auto json = cJsonIO::Parse(*text, path);
  return json ? FromJson(*json) : std::make_shared<cCameraData>();
}
