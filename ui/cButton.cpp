#include "ui/cButton.h"

#include "core/EnumNames.h"
#include "core/Main.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "services/cAnalyticsManager.h"
#include "ui/cUIManager.h"

#include <array>

namespace {
constexpr std::array<const char*, 61> kButtonNames = {
    "NOT_SET",
    "GAME_RESULT_SHARE",
    "SHARE_CHARACTER_SHARE",
    "FB_INVITE",
    "ZM_MESSAGE_SHOW",
    "ZM_MESSAGE_OK",
    "ZM_MESSAGE_CLOSE",
    "RATE_ME_SCREEN_OK",
    "RATE_ME_SCREEN_LATER",
    "ALLOW_NOTIFICATIONS_OK",
    "ALLOW_NOTIFICATIONS_LATER",
    "TOGGLE_REPLAY_KIT",
    "TOGGLE_MUSIC",
    "TOGGLE_SFX",
    "SETTINGS_SCREEN_ENTER",
    "SETTINGS_SCREEN_LEAVE",
    "CREDITS_SCREEN_ENTER",
    "CREDITS_SCREEN_LEAVE",
    "NATIVE_SERVICE_LOGIN",
    "SHOW_LEADERBOARDS",
    "SHARE_CHARACTER_LEAVE",
    "VIEW_ACHIEVEMENTS",
    "QUALITY_SETTINGS_ENTER",
    "QUALITY_SETTINGS_LEAVE",
    "ADS_NO_THANKS",
    "ADS_WATCH_AD",
    "ADS_REMOVE",
    "REMOVE_ADS_BACK",
    "TITLE_PLAY_CAREER",
    "FREE_GIFT_ENTER",
    "FREE_GIFT_LEAVE",
    "CHARACTER_SELECT_ENTER",
    "CHARACTER_SELECT_LEAVE",
    "GAMEPLAY_PAUSE",
    "RESULT_CONTINUE",
    "RESULT_RETRY",
    "RESULT_LEADERBOARD",
    "RESULT_SETTINGS",
    "RESULT_SHARE",
    "FORFEIT_GAME",
    "LEVEL_SELECT_NODE_PLAY",
    "LEVEL_SELECT_NODE_BACK",
    "SET_GAME_STATE",
    "TRAITS_DISMISS_INFO",
    "TRAITS_SHOW_JUMP_INFO",
    "TRAITS_SHOW_SURGE_MODE_INFO",
    "TRAITS_SHOW_TRUCK_INFO",
    "TRAITS_SHOW_SPIN_INFO",
    "CHARACTER_SELECT_SHOW_KEYBOARD",
    "CHARACTER_SELECT_HIDE_KEYBOARD",
    "CHARACTER_SELECT_SIGN",
    "TRAITS_PURCHASE_TEAM",
    "COLLECT_SPONSOR_REWARD",
    "POPUP_YES",
    "POPUP_NO",
    "SURGEMODE_STORE",
    "BACK_BUTTON",
    "YOU_WON_THE_GAME_CONTINUE",
    "DAILY_REWARD_CLAIM",
    "TOGGLE_VO",
    "COUNT",
};
}  // namespace

std::string cButton::ButtonName(eButton button) { return EnumNames::NameOf(kButtonNames, static_cast<int>(button)); }

std::optional<cButton::eButton> cButton::ButtonFromName(std::string_view name) {
  if (auto v = EnumNames::ValueOf(kButtonNames, name)) return static_cast<eButton>(*v);
  return std::nullopt;
}

void cButton::Awake() {
  m_ButtonComponent = GetComponent<engine::Button>();
  if (m_ButtonComponent) m_ButtonComponent->AddListener([this] { ButtonPressed(); });
}

void cButton::ButtonPressed() { PerformAction(m_Button, m_ToGameState, name()); }

void cButton::PerformAction(eButton button, cGameManager::eState toGameState, const std::string& objectName) {
  cGameManager* gm = Main::GameManager.get();
  // A click during the timed screen transition does nothing at all.
  if (!gm || gm->IsTransitioning()) return;
  using S = cGameManager::eState;
  switch (button) {
    case eButton::NOT_SET:
      engine::Log::Error("Button not set! {0}", objectName);
      break;
    case eButton::GAMEPLAY_PAUSE:
      if (Main::UIManager && Main::UIManager->IsPageActive(cPage::ePage::NARRATIVE_SCREEN)) break;
      gm->StartState(gm->m_State == S::PAUSED ? S::PLAYING : S::PAUSED, false);
      break;
    case eButton::SETTINGS_SCREEN_ENTER: gm->StartState(S::SETTINGS, false); break;
    case eButton::SETTINGS_SCREEN_LEAVE: gm->StartStateAfterAds("Settings", S::TITLE_SCREEN); break;
    case eButton::CREDITS_SCREEN_ENTER: gm->StartState(S::CREDITS, false); break;
    case eButton::CREDITS_SCREEN_LEAVE: gm->StartState(S::SETTINGS, false); break;
    case eButton::ADS_NO_THANKS:
      gm->StartState(S::ADS_SHOW_INTERSTITIAL_THEN_CARRY_ON, false);
      if (Main::AnalyticsManager) Main::AnalyticsManager->LogAdvertRemovalScreen(cAnalyticsManager::eAdvertRemoval::Enable);
      break;
    case eButton::SET_GAME_STATE:
      gm->StartState(toGameState, false);
      break;
    case eButton::YOU_WON_THE_GAME_CONTINUE: gm->TransitionToState(S::LEVEL_SELECT); break;
    default:
      // The other actions belong to the screens and services that own them.
      break;
  }
}
