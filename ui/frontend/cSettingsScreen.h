#pragma once
// The settings page: switches for music, sound effects, voice, tilt steering and
// haptics, the three-mark quality choice, the game-service sign-in button and the
// social-network login button. The
// switches and marks act on the player's flags and the managers at once; the quality
// follows the knob a moment later, so a quick second press replaces the first.
#include "core/cTimer.h"
#include "engine/Component.h"
#include "presentation/quality/cQualityManager.h"
#include "ui/IAwake.h"

#include <optional>

namespace engine {
class GameObject;
class LayoutElement;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class cButton;
class cFBLoginStatusDisplay;
class cSwitchToggle;

class cSettingsScreen : public engine::Component, public IAwake {
public:
  static constexpr float kLoginRefreshTime = 0.5f;
  static constexpr float kQualitySwitchDelay = 0.1f;

  // Takes the scroll view and its content height, and the haptics row's layout.
  void OnAwake() override;
  // The page's content came on: the switches and the knob show the stored choices.
  void OnEnable() override;
  void Update() override;

  void OnMusicToggleButtonPressed();
  void OnSFXToggleButtonPressed();
  void OnVOToggleButtonPressed();
  void OnHapticToggleButtonPressed();
  void OnTiltToggleButtonPressed();
  // 0 or less LOW, 1 MEDIUM, above HIGH.
  void OnQualityButtonPressed(int qualityIndex);
  void RefreshGooglePlayLoginButton();

  // The rows, switches, marks and buttons under a page's content, wired to this screen.
  static cSettingsScreen* Build(engine::GameObject& content);

  cSwitchToggle* m_MusicToggle = nullptr;
  cSwitchToggle* m_SFXToggle = nullptr;
  cSwitchToggle* m_VOToggle = nullptr;
  cSwitchToggle* m_HapticToggle = nullptr;
  cSwitchToggle* m_TiltToggle = nullptr;
  engine::LayoutElement* m_HapticLayout = nullptr;
  bool m_bIsHapticSupported = false;

  cButton* m_GooglePlayButton = nullptr;
  engine::Text* m_GooglePlayButtonText = nullptr;
  cTimer m_GooglePlayLoginTimer{kLoginRefreshTime};
  cFBLoginStatusDisplay* m_FacebookLoginLabel = nullptr;

  engine::RectTransform* m_QualitySliderNob = nullptr;
  engine::RectTransform* m_LowQualityNobPosition = nullptr;
  engine::RectTransform* m_MediumQualityNobPosition = nullptr;
  engine::RectTransform* m_HighQualityNobPosition = nullptr;
  cQualityManager::eQuality m_QualitySwitchTo = cQualityManager::eQuality::MEDIUM;
  std::optional<cTimer> m_SettingsSwitchTimer;

  engine::ScrollRect* m_ScrollRect = nullptr;
  float m_OriginalScrollHeight = 0.0f;

private:
  // Flips a "disabled" flag of the player and animates its switch; the new "on" state.
  bool FlipDisabledSetting(int setting, cSwitchToggle* toggle);
  void MoveNobTo(cQualityManager::eQuality quality);
  void SetScrollContentHeight(float height);
};
