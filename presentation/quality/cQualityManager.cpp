/*
 * Picks a quality level and pushes it into the engine. Awake records the screen size, then applies
 * the stored level or MEDIUM; a device score may replace that later in the session. Each of these
 * paths goes through SetQualityLevel, which applies the settings, resizes the render target and
 * stores the level, so the engine and the preferences change together.
 */
#include "presentation/quality/cQualityManager.h"

#include "core/Main.h"
#include "core/app/ZelApp_AndroidJava.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/QualitySettings.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Shader.h"
#include "platform/devicerating/DeviceRating.h"
#include "progression/cTweakablesManager.h"

#include <algorithm>

std::string cQualityManager::QualityName(eQuality quality) {
  switch (quality) {
    case eQuality::LOW: return "LOW";
    case eQuality::MEDIUM: return "MEDIUM";
    case eQuality::HIGH: return "HIGH";
  }
  // A value outside the three levels is named by its number, so log lines stay readable.
  return std::to_string(static_cast<int>(quality));
}

void cQualityManager::Awake() {
  Main::Register(Main::QualityManager, this, "QualityManager");
  engine::Random::InitState(engine::Clock::Millisecond());
  // Must be read before the first SetQualityLevel below, which changes the resolution and computes
  // the new one from this size.
  m_OriginalResolution = {engine::GraphicsDevice::screenWidth(), engine::GraphicsDevice::screenHeight(), 60};
  try {
    auto activity = ZelApp_AndroidJava::GetCurrentActivity();
    m_NativeResolution = {activity->getDecorViewWidth(), activity->getDecorViewHeight(), 60};
  } catch (const std::exception&) {
    // No window yet: the page framework falls back to the screen.
  }
  // The device-rating package on this object reports the phone's score once it starts.
  if (auto* rating = GetComponent<platform::DeviceRating>())
    rating->m_OnScoreReported.Add([this](float score) { AdjustQualityBasedOnDeviceScore(score); });
  // Asked before SetQualityLevel, which writes the key itself. Asked afterwards, it would be true
  // on a first launch too, and the device score could never seed the level.
  m_bStoredLevelAtStart = engine::PlayerPrefs::HasKey(kQualityLevelKey);
  // The clamp keeps the cast within the enum: a stored 7 becomes HIGH and a stored -1 becomes LOW,
  // and the corrected number is saved back.
  if (m_bStoredLevelAtStart)
    SetQualityLevel(static_cast<eQuality>(std::clamp(engine::PlayerPrefs::GetInt(kQualityLevelKey), 0, 2)));
  else
    SetQualityLevel(eQuality::MEDIUM);
}

void cQualityManager::AdjustQualityBasedOnDeviceScore(float fTotalScore) {
  // Kept even when a stored level makes the score irrelevant to the choice below.
  m_fPerformanceScore = fTotalScore;
  // A stored level is one the player chose (or an earlier start seeded): the device
  // score only seeds a phone that has none.
  if (m_bStoredLevelAtStart) return;
  const sTweakables& tweakables = cTweakablesManager::Current();
  eQuality quality = eQuality::MEDIUM;
  // Both comparisons are strict, so a score equal to either threshold stays at MEDIUM.
  if (fTotalScore < tweakables.m_fAndroidLowDeviceScore) quality = eQuality::LOW;
  else if (fTotalScore > tweakables.m_fAndroidHighDeviceScore) quality = eQuality::HIGH;
  SetQualityLevel(quality);
  engine::Log::Info("AdjustedQuality based on score: {0} Quality {1}", fTotalScore, QualityName(quality));
}

void cQualityManager::SetQualityLevel(eQuality newQuality) {
  engine::Log::Info("Changing to quality level: {0} from quality level {1}", QualityName(newQuality),
                    QualityName(m_CurrentQuality));
  // Saved before the overwrite so that the trace at the end can name the level being left.
  const eQuality previous = m_CurrentQuality;
  m_CurrentQuality = newQuality;
  // HIGH runs 50 fixed steps a second, the other two levels 25.
  if (newQuality == eQuality::HIGH) engine::Time::SetFixedDeltaTime(0.02f);
  else if (newQuality == eQuality::LOW || newQuality == eQuality::MEDIUM) engine::Time::SetFixedDeltaTime(0.04f);
  engine::QualitySettings::SetQualityLevel(static_cast<int>(newQuality) + 3, true);
  ChangeResolutionBasedOnQuality();
  engine::Application::SetTargetFrameRate(newQuality == eQuality::LOW ? 30 : 60);
  engine::Shader::SetGlobalMaximumLOD(newQuality == eQuality::LOW ? 1000 : 2000);
  engine::PlayerPrefs::SetInt(kQualityLevelKey, static_cast<int>(newQuality));
  engine::PlayerPrefs::Save();
  // Written last, because the step, scene size, frame rate and shader detail are read back from
  // the engine after the change.
  engine::Trace::Write("quality", {{"level", QualityName(newQuality)},
                                   {"previous", QualityName(previous)},
                                   {"fixed_step", engine::Time::fixedDeltaTime()},
                                   {"width", engine::GraphicsDevice::sceneWidth()},
                                   {"height", engine::GraphicsDevice::sceneHeight()},
                                   {"frame_rate", engine::Application::targetFrameRate()},
                                   {"shader_lod", engine::Shader::globalMaximumLOD()}});
}

// Large screens are cut down first, then the level's factor applies, with fractions dropped. For
// example, 1440x2560 becomes 1080x1920 at 0.75, and LOW then gives 432x768. A width of exactly
// 1080 skips the first cut, and 2160 is halved.
cQualityManager::Resolution cQualityManager::ResolutionForQuality(Resolution original, eQuality quality) {
  Resolution r = original;
  // Only the width decides; the height follows the same factor.
  if (r.width > 1080) {
    if (r.width >= 2160) {
      r.width /= 2;
      r.height /= 2;
    } else {
      r.width = static_cast<int>(r.width * 0.75f);
      r.height = static_cast<int>(r.height * 0.75f);
    }
  }
  const float factor = quality == eQuality::LOW ? 0.4f : quality == eQuality::MEDIUM ? 0.6f : 1.0f;
  r.width = static_cast<int>(r.width * factor);
  r.height = static_cast<int>(r.height * factor);
  return r;
}

void cQualityManager::ChangeResolutionBasedOnQuality() {
  // Every change starts from the screen's own size, so levels never compound.
  const Resolution r = ResolutionForQuality(m_OriginalResolution, m_CurrentQuality);
  engine::GraphicsDevice::SetResolution(r.width, r.height);
}
