/*
 * Builds the settings page in code and then runs it. Build creates the rows, switches and marks
 * and stores their pointers in the screen; OnAwake finds the scroll view, haptics row and button
 * labels by path, so object names used in one must match the other. OnEnable shows the stored
 * choices without animation, and the press handlers then write the player's flags and tell the
 * managers. Update serves two timers, one for the sign-in label and one for a quality change that
 * is still waiting. The flags are stored as "disabled", so a switch shows the opposite of its
 * flag.
 */
#include "ui/frontend/cSettingsScreen.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "social/facebook/cFBLoginStatusDisplay.h"
#include "social/facebook/cFacebookLogInOut.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/quality/HapticTap.h"
#include "run/runner/cPlayerController.h"
#include "run/runner/cPlayerManager.h"
#include "social/cNativeSocial.h"
#include "ui/PageBuilder.h"
#include "ui/cButton.h"
#include "ui/cPageArt.h"
#include "ui/widgets/cSwitchToggle.h"

namespace {

using Player = cSaveDataComponent_Player;
using Q = cQualityManager::eQuality;

using PageBuilder::AddWidget;

// A row: its name on the left, whatever it controls on the right.
engine::Transform& AddRow(engine::Transform& list, const char* row) {
  engine::Transform& t = AddWidget(list, row)->transform();
  cPageArt::AddLabel(t, "Name", nlohmann::json::object());
  return t;
}

// A switch: the hit area (a toolkit button) with its ON/OFF label, the bar and the
// knob inside it. A click runs `onClick`.
cSwitchToggle* AddSwitch(engine::Transform& row, cSettingsScreen* screen, void (cSettingsScreen::*onClick)()) {
  // Taking the handler as a member-function pointer lets one function build all five switches. The
  // listener keeps the screen as a raw pointer, which relies on the button living under the
  // content object that carries the screen.
  auto* object = AddWidget(row, "Toggle");
  object->AddComponent<engine::Image>();
  object->AddComponent<engine::Button>()->AddListener([screen, onClick] { (screen->*onClick)(); });
  auto* toggle = object->AddComponent<cSwitchToggle>();
  // A straight line from (0, 0) to (1, 1), so there is no easing: 0.25 in gives 0.25 out.
  toggle->m_AnimationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  toggle->m_LabelText = cPageArt::AddLabel(object->transform(), "Label", nlohmann::json::object());
  // The knob is made a child of the bar, not of the toggle, so its position is relative to the
  // bar.
  engine::Image* bar = cPageArt::AddImage(object->transform(), "Switch_Sprite", nlohmann::json::object());
  toggle->m_BarTransform = bar->GetComponent<engine::RectTransform>();
  engine::Image* nob = cPageArt::AddImage(bar->transform(), "Nob", nlohmann::json::object());
  toggle->m_NobTransform = nob->GetComponent<engine::RectTransform>();
  return toggle;
}

// A mark is both a button and a resting place for the knob: the returned rect is the one MoveNobTo
// copies from. The index is captured by value and goes unchanged to OnQualityButtonPressed.
engine::RectTransform* AddQualityMark(engine::Transform& row, const char* name, cSettingsScreen* screen, int index) {
  auto* mark = AddWidget(row, name);
  mark->AddComponent<engine::Image>();
  mark->AddComponent<engine::Button>()->AddListener([screen, index] { screen->OnQualityButtonPressed(index); });
  cPageArt::AddLabel(mark->transform(), "Label", nlohmann::json::object());
  return mark->GetComponent<engine::RectTransform>();
}

// Looked up on each call and not kept, so a press made while there is no player manager or
// controller gets null and the caller skips that step.
cPlayerController* Controller() {
  cPlayerManager* players = Main::PlayerManager.get();
  return players ? players->m_PlayerController.get() : nullptr;
}

}  // namespace

// The screen component is added first because the listeners created below capture its pointer.
cSettingsScreen* cSettingsScreen::Build(engine::GameObject& content) {
  auto* screen = content.AddComponent<cSettingsScreen>();
  auto* scroll = AddWidget(content.transform(), "Scroll");
  auto* view = scroll->AddComponent<engine::ScrollRect>();
  // The list scrolls vertically only, and Clamped stops it at its ends with no elastic overshoot.
  view->horizontal = false;
  view->movementType = engine::ScrollRect::MovementType::Clamped;
  auto& list = AddWidget(scroll->transform(), "Content")->transform();
  // This rect is the one OnAwake measures and SetScrollContentHeight later resizes.
  view->content = list.gameObject().GetComponent<engine::RectTransform>();

  screen->m_MusicToggle = AddSwitch(AddRow(list, "MusicRow"), screen, &cSettingsScreen::OnMusicToggleButtonPressed);
  screen->m_SFXToggle = AddSwitch(AddRow(list, "SFXRow"), screen, &cSettingsScreen::OnSFXToggleButtonPressed);
  screen->m_VOToggle = AddSwitch(AddRow(list, "VORow"), screen, &cSettingsScreen::OnVOToggleButtonPressed);
  screen->m_TiltToggle = AddSwitch(AddRow(list, "TiltRow"), screen, &cSettingsScreen::OnTiltToggleButtonPressed);

  engine::Transform& quality = AddRow(list, "QualityRow");
  cPageArt::AddImage(quality, "Track", nlohmann::json::object());
  // Under the marks, so the chosen one reads through its translucent button.
  screen->m_QualitySliderNob = cPageArt::AddImage(quality, "Nob", nlohmann::json::object())->GetComponent<engine::RectTransform>();
  // The indices 0, 1 and 2 must agree with the LOW, MEDIUM, HIGH mapping in
  // OnQualityButtonPressed.
  screen->m_LowQualityNobPosition = AddQualityMark(quality, "LowMark", screen, 0);
  screen->m_MediumQualityNobPosition = AddQualityMark(quality, "MediumMark", screen, 1);
  screen->m_HighQualityNobPosition = AddQualityMark(quality, "HighMark", screen, 2);

  // Last in the list: hiding it only shortens the list.
  engine::Transform& haptics = AddRow(list, "HapticRow");
  screen->m_HapticToggle = AddSwitch(haptics, screen, &cSettingsScreen::OnHapticToggleButtonPressed);
  // Only this row gets a layout element, because it is the only one that can be hidden: OnEnable
  // reaches the row's object through it and takes from it the height to subtract.
  haptics.gameObject().AddComponent<engine::LayoutElement>();

  screen->m_GooglePlayButton = cButton::Create(content.transform(), "GooglePlayButton", cButton::eButton::NATIVE_SERVICE_LOGIN);
  // The social-network button: the click's sound and haptic come from its menu button,
  // the login or logout from its toggle, its "Log In" / "Log Out" from the label poll.
  cButton* facebook = cButton::Create(content.transform(), "FacebookButton", cButton::eButton::NOT_SET);
  auto* toggle = facebook->gameObject().AddComponent<cFacebookLogInOut>();
  facebook->gameObject().GetComponent<engine::Button>()->AddListener([toggle] { toggle->ToggleFacebookLoginState(); });
  screen->m_FacebookLoginLabel = facebook->gameObject().AddComponent<cFBLoginStatusDisplay>();
  cButton::Create(content.transform(), "CreditsButton", cButton::eButton::CREDITS_SCREEN_ENTER);
  cButton::CreateWayBack(content.transform(), "BackButton", cButton::eButton::SETTINGS_SCREEN_LEAVE);
  return screen;
}

void cSettingsScreen::OnAwake() {
  if (engine::Transform* scroll = transform().Find("Scroll")) m_ScrollRect = scroll->gameObject().GetComponent<engine::ScrollRect>();
  // The full height is measured once, here, before OnEnable changes it. Each later opening
  // computes from this stored value, so the list does not get shorter every time the page comes
  // on.
  if (m_ScrollRect && m_ScrollRect->content) m_OriginalScrollHeight = m_ScrollRect->content->sizeDelta.y;
  if (engine::Transform* row = transform().Find("Scroll/Content/HapticRow")) {
    m_HapticLayout = row->gameObject().GetComponent<engine::LayoutElement>();
    // The row's own height is what the list loses without it.
    if (m_HapticLayout && m_HapticLayout->preferredHeight < 0.0f)
      if (auto* rect = row->gameObject().GetComponent<engine::RectTransform>()) m_HapticLayout->preferredHeight = rect->sizeDelta.y;
  }
  // The page art gives the sign-in buttons their labels.
  if (m_FacebookLoginLabel)
    if (engine::Transform* label = m_FacebookLoginLabel->transform().Find("Label"))
      m_FacebookLoginLabel->m_PlainLoginTextComponent = label->gameObject().GetComponent<engine::Text>();
  if (m_GooglePlayButton)
    if (engine::Transform* label = m_GooglePlayButton->transform().Find("Label"))
      m_GooglePlayButtonText = label->gameObject().GetComponent<engine::Text>();
}

void cSettingsScreen::OnEnable() {
  const HapticTap* haptics = HapticTap::Instance();
  // Asked anew each time the page comes on; the result decides the row's visibility below and
  // whether OnHapticToggleButtonPressed responds.
  m_bIsHapticSupported = haptics && haptics->GetCanUseHaptic();
  const auto* record = Main::SaveDataPlayer();
  // Turns a "disabled" flag into a switch state. A set flag gives off; a clear flag, or no player
  // record at all, gives on.
  auto on = [record](int disabledSetting) { return !(record && record->GetPlayerSetting(disabledSetting)); };
  if (m_MusicToggle) m_MusicToggle->SetStateInstantly(on(Player::PLAYER_HAS_DISBLED_AUDIO));
  if (m_SFXToggle) m_SFXToggle->SetStateInstantly(on(Player::PLAYER_HAS_DISBLED_SFX));
  if (m_VOToggle) m_VOToggle->SetStateInstantly(on(Player::PLAYER_HAS_DISABLED_VO));
  if (m_TiltToggle) m_TiltToggle->SetStateInstantly(on(Player::PLAYER_HAS_DISABLED_TILT));

  if (m_HapticLayout) m_HapticLayout->gameObject().SetActive(m_bIsHapticSupported);
  if (m_bIsHapticSupported) {
    if (m_HapticToggle) m_HapticToggle->SetStateInstantly(on(Player::PLAYER_HAS_DISABLED_HAPTIC));
    SetScrollContentHeight(m_OriginalScrollHeight);
  } else {
    // With a full height of 900 and a row of 120, the content becomes 780, so no empty strip is
    // left to scroll to. Without a layout element nothing is subtracted.
    SetScrollContentHeight(m_OriginalScrollHeight - (m_HapticLayout ? m_HapticLayout->preferredHeight : 0.0f));
  }

  // The label is set at once and the timer started afresh, so the page does not open with an old
  // text while waiting for the first poll.
  RefreshGooglePlayLoginButton();
  m_GooglePlayLoginTimer = cTimer(kLoginRefreshTime);

  // A choice still waiting from an earlier visit is dropped, and the knob goes to the level the
  // manager reports. With no manager, m_QualitySwitchTo keeps its last value, which starts as
  // MEDIUM.
  m_SettingsSwitchTimer.reset();
  if (const cQualityManager* quality = Main::QualityManager.get()) m_QualitySwitchTo = quality->GetQualityLevel();
  MoveNobTo(m_QualitySwitchTo);
}

void cSettingsScreen::Update() {
  // Menus count in unscaled time: the page works while the game is paused.
  const float dt = engine::Time::unscaledDeltaTime();
  if (m_GooglePlayLoginTimer.Update(dt)) RefreshGooglePlayLoginButton();
  // An empty optional means no change is waiting. The timer is cleared before the level is
  // applied, so each choice is applied once.
  if (m_SettingsSwitchTimer && m_SettingsSwitchTimer->Update(dt)) {
    m_SettingsSwitchTimer.reset();
    if (cQualityManager* quality = Main::QualityManager.get()) quality->SetQualityLevel(m_QualitySwitchTo);
  }
}

void cSettingsScreen::RefreshGooglePlayLoginButton() {
  // The text names what a press will do, not the present state: a logged-in player sees "Log Out".
  if (m_GooglePlayButtonText) m_GooglePlayButtonText->SetText(cNativeSocial::Agent().IsLoggedIn() ? "Log Out" : "Log In");
}

// The old "disabled" value is also the new "on" value, so one bool serves both. If the flag was
// true, false is stored, the switch animates to on and true is returned. Without a player record
// nothing is stored and the result is false.
bool cSettingsScreen::FlipDisabledSetting(int setting, cSwitchToggle* toggle) {
  auto* record = Main::SaveDataPlayer();
  const bool wasDisabled = record && record->GetPlayerSetting(setting);
  if (record) record->SetPlayerSetting(setting, !wasDisabled);
  if (toggle) toggle->SetState(wasDisabled);
  cAudioManager::Play(cAudioManager::eSound::UI_TOGGLE);
  return wasDisabled;
}

void cSettingsScreen::OnMusicToggleButtonPressed() {
  const bool on = FlipDisabledSetting(Player::PLAYER_HAS_DISBLED_AUDIO, m_MusicToggle);
  // The flag has already been written by now, so with no audio manager the choice is still stored.
  if (cAudioManager* audio = Main::AudioManager.get()) audio->ToggleMusicGlobal(on);
}

void cSettingsScreen::OnSFXToggleButtonPressed() {
  const bool on = FlipDisabledSetting(Player::PLAYER_HAS_DISBLED_SFX, m_SFXToggle);
  if (cAudioManager* audio = Main::AudioManager.get()) audio->ToggleSoundsGlobal(on);
}

void cSettingsScreen::OnVOToggleButtonPressed() {
  const bool on = FlipDisabledSetting(Player::PLAYER_HAS_DISABLED_VO, m_VOToggle);
  if (cAudioManager* audio = Main::AudioManager.get()) audio->ToggleVOGlobal(on);
}

void cSettingsScreen::OnTiltToggleButtonPressed() {
  const bool on = FlipDisabledSetting(Player::PLAYER_HAS_DISABLED_TILT, m_TiltToggle);
  // Reaches a live controller at once. The stored flag also matters later:
  // cGameplayScreen::OnEnable reads it to choose between the touch and tilt layouts.
  if (cPlayerController* controller = Controller()) controller->SetTiltEnabled(on);
}

void cSettingsScreen::OnHapticToggleButtonPressed() {
  // The row is hidden without support, so this covers calls that arrive some other way. It returns
  // before the flag is touched, leaving the stored choice as it was.
  if (!m_bIsHapticSupported) {
    engine::Log::Info("[Settings] KQV: Haptic toggle not responding, because Haptic is not supported.");
    return;
  }
  auto* record = Main::SaveDataPlayer();
  // As in FlipDisabledSetting, the old "disabled" value is the new "on" state, hence the negation
  // when it is written back.
  const bool on = record && record->GetPlayerSetting(Player::PLAYER_HAS_DISABLED_HAPTIC);
  if (record) record->SetPlayerSetting(Player::PLAYER_HAS_DISABLED_HAPTIC, !on);
  if (HapticTap* haptics = HapticTap::Instance()) haptics->SetWantUseHaptic(on);
  if (m_HapticToggle) m_HapticToggle->SetState(on);
  cAudioManager::Play(cAudioManager::eSound::UI_TOGGLE);
}

void cSettingsScreen::OnQualityButtonPressed(int qualityIndex) {
  const Q quality = qualityIndex <= 0 ? Q::LOW : qualityIndex == 1 ? Q::MEDIUM : Q::HIGH;
  // Compares with the chosen level, which may still be waiting, not with the one in force.
  // Pressing the selected mark again therefore makes no sound and does not restart the delay.
  if (quality == m_QualitySwitchTo) return;
  MoveNobTo(quality);
  cAudioManager::Play(cAudioManager::eSound::UI_TOGGLE);
  m_QualitySwitchTo = quality;
  // A new timer replaces the one running, so only the last choice is applied. Starting from LOW,
  // MEDIUM pressed at 0 s and HIGH at 0.06 s means MEDIUM is never applied and HIGH is, at about
  // 0.16 s.
  m_SettingsSwitchTimer = cTimer(kQualitySwitchDelay);
}

void cSettingsScreen::MoveNobTo(Q quality) {
  // Any value other than LOW or MEDIUM falls to the high mark.
  const engine::RectTransform* mark = quality == Q::LOW      ? m_LowQualityNobPosition
                                      : quality == Q::MEDIUM ? m_MediumQualityNobPosition
                                                             : m_HighQualityNobPosition;
  // Knob and marks share the quality row as parent, so equal anchors and anchored position put
  // them at the same spot. All three must be copied, since the position is measured from the
  // anchors; the knob keeps its own size.
  if (m_QualitySliderNob && mark) {
    m_QualitySliderNob->anchorMin = mark->anchorMin;
    m_QualitySliderNob->anchorMax = mark->anchorMax;
    m_QualitySliderNob->anchoredPosition = mark->anchoredPosition;
  }
}

void cSettingsScreen::SetScrollContentHeight(float height) {
  // Only the height is written; the width stays as the layout set it.
  if (m_ScrollRect && m_ScrollRect->content) m_ScrollRect->content->sizeDelta.y = height;
}
