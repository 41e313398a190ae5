/*
 * Keeps a label in step with one player setting, chosen by m_TextType. Awake finds the text and
 * may register it with the UI manager, Start decides whether per-frame updates go on, and
 * RefreshText reads the setting and writes a translated word. SetText and SetFormattedNumber write
 * to the same label, so a later refresh of a settings type replaces what they wrote.
 */
#include "ui/widgets/cTextUpdater.h"

#include "core/EnumNames.h"
#include "core/Main.h"
#include "core/app/ZelApp.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Log.h"
#include "engine/render/Text.h"
#include "platform/localisation/Localisation.h"
#include "ui/cUIManager.h"

#include <array>
#include <cstdlib>

namespace {
constexpr std::array<const char*, 6> kTextNames = {"NOT_SET",     "SETTINGS_MUSIC", "SETTINGS_REPLAYKIT",
                                                   "SETTINGS_SFX", "SETTINGS_VO",    "COUNT"};

std::string OnOff(bool on) { return platform::Localisation::GetTranslation(on ? "UI/General/On" : "UI/General/Off"); }
}  // namespace

std::string cTextUpdater::TextName(eText text) { return EnumNames::NameOf(kTextNames, static_cast<int>(text)); }

void cTextUpdater::Awake() {
  m_Text = GetComponent<engine::Text>();
  if (m_TextType == eText::NOT_SET) {
    engine::Log::Error("Text type not set!{0}", name());
    // An unset type is never registered with the manager, even when access is asked for.
    return;
  }
  if (m_bAccesFromManager && Main::UIManager) Main::UIManager->RegisterText(m_TextType, this);
}

void cTextUpdater::Start() {
  // Without the per-frame refresh it refreshes here and when its page shows.
  if (!m_bUpdateEnabled) SetEnabled(false);
  // Called directly, so the label is filled once even when the component has just disabled itself.
  RefreshText();
}

void cTextUpdater::Update() { RefreshText(); }

void cTextUpdater::RefreshText() {
  auto* player = Main::SaveDataPlayer();
  if (!m_Text || !player) return;
  using S = cSaveDataComponent_Player::ePlayerSettings;
  // Returns the raw flag. Music, effects and voice store "disabled", so their cases negate it; the
  // replay flag stores "enabled" and is used as it is.
  auto disabled = [&](S setting) { return player->GetPlayerSetting(static_cast<int>(setting)); };
  switch (m_TextType) {
    case eText::SETTINGS_MUSIC: m_Text->SetText(OnOff(!disabled(S::PLAYER_HAS_DISBLED_AUDIO))); break;
    case eText::SETTINGS_SFX: m_Text->SetText(OnOff(!disabled(S::PLAYER_HAS_DISBLED_SFX))); break;
    case eText::SETTINGS_VO: m_Text->SetText(OnOff(!disabled(S::PLAYER_HAS_DISABLED_VO))); break;
    case eText::SETTINGS_REPLAYKIT:
      if (Main::ZelApp && Main::ZelApp->IsReplayKitAvailable())
        m_Text->SetText(OnOff(disabled(S::PLAYER_HAS_ENABLED_REPLAYKIT)));
      else
        m_Text->SetText(platform::Localisation::GetTranslation("UI/General/NA"));
      break;
    default: break;
  }
}

void cTextUpdater::SetText(const std::string& text) {
  if (m_Text) m_Text->SetText(text);
}

void cTextUpdater::SetFormattedNumber(int value) {
  // Widened before taking the absolute value, because the smallest int has no positive counterpart
  // in int.
  const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  std::string grouped = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever a multiple of three digits remains: for 12345, at i = 2 three are
    // left, giving "12,345".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  SetText(grouped);
}
