/*
 * Builds the runner's tuning data from a JSON file. Load reads and parses the text, then FromJson
 * copies each value into an object that starts with the constructor's straight curves and the
 * defaults of its fields. When the text cannot be read or parsed, callers get that default object
 * instead of null.
 */
#include "run/runner/cPlayerPawnData.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

// A clip is a nested object, for example m_JukeClip holding m_Name "Juke" and m_fLength 0.8. If
// the key is absent or holds something other than an object, the clip keeps what it had.
void ReadClip(const cJsonIO::Json& json, const char* key, cPlayerPawnData::sClip& clip) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_object()) return;
  cJsonIO::Read(*it, "m_Name", clip.m_Name);
  cJsonIO::Read(*it, "m_fLength", clip.m_fLength);
}

}  // namespace

// Straight curves until the content says otherwise: speed follows the percentage, and a
// move's sideways progress follows its own progress.
cPlayerPawnData::cPlayerPawnData()
    : m_RunSpeedCurve(engine::AnimationCurve::Linear(0, 0, 1, 1)),
      m_SprintSpeedCurve(engine::AnimationCurve::Linear(0, 0, 1, 1)),
      m_TurnSpeedCurve(engine::AnimationCurve::Linear(0, 0, 1, 1)),
      m_JukeMoveCurveX(engine::AnimationCurve::Linear(0, 0, 1, 1)),
      m_SpinMoveCurveX(engine::AnimationCurve::Linear(0, 0, 1, 1)) {}

// Works on a fresh object at each call, so nothing carries over from data loaded earlier. The keys
// are spelled exactly like the fields, and renaming one here cuts it off from existing content
// files.
std::shared_ptr<cPlayerPawnData> cPlayerPawnData::FromJson(const cJsonIO::Json& json) {
  auto data = std::make_shared<cPlayerPawnData>();
  cJsonIO::Read(json, "m_fRunSpeedMax", data->m_fRunSpeedMax);
  cJsonIO::Read(json, "m_fRunSpeedAcceleration", data->m_fRunSpeedAcceleration);
  cJsonIO::Read(json, "m_fSprintSpeedAcceleration", data->m_fSprintSpeedAcceleration);
  cJsonIO::Read(json, "m_fSprintingSpeedMultiplier", data->m_fSprintingSpeedMultiplier);
  cJsonIO::Read(json, "m_fTruckingSpeedMultiplier", data->m_fTruckingSpeedMultiplier);
  cJsonIO::Read(json, "m_fRunningSlowdown", data->m_fRunningSlowdown);
  cJsonIO::Read(json, "m_RunSpeedCurve", data->m_RunSpeedCurve);
  cJsonIO::Read(json, "m_SprintSpeedCurve", data->m_SprintSpeedCurve);
  cJsonIO::Read(json, "m_fSurgeModeDuration", data->m_fSurgeModeDuration);
  cJsonIO::Read(json, "m_fTurnSpeedMax", data->m_fTurnSpeedMax);
  cJsonIO::Read(json, "m_fTurnSpeedAcceleration", data->m_fTurnSpeedAcceleration);
  // The unusual spelling of this key is part of the data format and has to match the content.
  cJsonIO::Read(json, "m_fTurnCameraOssetAcceleration", data->m_fTurnCameraOssetAcceleration);
  cJsonIO::Read(json, "m_TurnSpeedCurve", data->m_TurnSpeedCurve);
  cJsonIO::Read(json, "m_fSprintingTurningSpeed", data->m_fSprintingTurningSpeed);
  cJsonIO::Read(json, "m_fDodgeDistance", data->m_fDodgeDistance);
  cJsonIO::Read(json, "m_fSpinDistance", data->m_fSpinDistance);
  cJsonIO::Read(json, "m_JukeMoveCurveX", data->m_JukeMoveCurveX);
  cJsonIO::Read(json, "m_SpinMoveCurveX", data->m_SpinMoveCurveX);
  ReadClip(json, "m_JukeClip", data->m_JukeClip);
  ReadClip(json, "m_SpinClip", data->m_SpinClip);
  cJsonIO::Read(json, "m_fJumpUpForce", data->m_fJumpUpForce);
  cJsonIO::Read(json, "m_fJumpForwardForce", data->m_fJumpForwardForce);
  cJsonIO::Read(json, "m_fFallDuration", data->m_fFallDuration);
  cJsonIO::Read(json, "m_fEvasionTimerDelay", data->m_fEvasionTimerDelay);
  cJsonIO::Read(json, "m_fDodgeEvasionCheckDistance", data->m_fDodgeEvasionCheckDistance);
  cJsonIO::Read(json, "m_fJumpEvasionCheckDistance", data->m_fJumpEvasionCheckDistance);
  cJsonIO::Read(json, "m_fTruckEvasionCheckDistance", data->m_fTruckEvasionCheckDistance);
  return data;
}

// The result is never null, so it can be used without a check, but a wrong path shows up only as
// default tuning. The path is also handed to the parser along with the text.
std::shared_ptr<cPlayerPawnData> cPlayerPawnData::Load(const std::string& path) {
  const auto text = engine::Resources::ReadText(path);
  if (!text) return std::make_shared<cPlayerPawnData>();
  const auto json = cJsonIO::Parse(*text, path);
  // Falls back as a whole: text that fails to parse contributes no values at all.
  return json ? FromJson(*json) : std::make_shared<cPlayerPawnData>();
}
