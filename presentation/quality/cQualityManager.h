#pragma once
// The quality levels: one of three, applied to the engine (fixed step, preset,
// render resolution, frame rate, shader detail) and stored. Restored at start-up,
// chosen on the settings page, and seeded from the device score on a first launch.
#include "engine/Component.h"

#include <string>

class cQualityManager : public engine::Component {
public:
  enum class eQuality : int { LOW = 0, MEDIUM = 1, HIGH = 2 };
  // The engine's presets by index; the game uses the Android ones (level + 3).
  enum class eQualitySettings : int {
    IOS_LOW = 0,
    IOS_MEDIUM = 1,
    IOS_HIGH = 2,
    ANDROID_LOW = 3,
    ANDROID_MEDIUM = 4,
    ANDROID_HIGH = 5,
  };
  struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
  };

  static constexpr const char* kQualityLevelKey = "prefs_key_quality_level";
  static std::string QualityName(eQuality quality);

  void Awake() override;
  eQuality GetQualityLevel() const { return m_CurrentQuality; }
  void SetQualityLevel(eQuality newQuality);
  void SetupDefaultQuality() { SetQualityLevel(eQuality::MEDIUM); }
  void AdjustQualityBasedOnDeviceScore(float fTotalScore);
  void ChangeResolutionBasedOnQuality();
  // The render size a level gives a screen of that size.
  static Resolution ResolutionForQuality(Resolution original, eQuality quality);

  eQuality m_CurrentQuality = eQuality::HIGH;
  Resolution m_OriginalResolution;
  Resolution m_NativeResolution;
  float m_fPerformanceScore = 0.0f;
  // A level was stored before this start: the player's (or an earlier seeding's),
  // which a device score must not override.
  bool m_bStoredLevelAtStart = false;
};
