#pragma once
// A menu button: its id names the action a click performs. The toolkit button on the
// same object delivers the click (only while its page is fully shown); a button that
// responds to the back key presses itself on it while it is enabled.
#include "gameflow/cGameManager.h"
#include "engine/Component.h"
#include "ui/IUIBackButtonListener.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Transform;
}  // namespace engine

class cButton : public engine::Component, public Zelmont::UI::IUIBackButtonListener {
public:
  enum class eButton : int {
    NOT_SET = 0,
    GAME_RESULT_SHARE = 1,
    SHARE_CHARACTER_SHARE = 2,
    FB_INVITE = 3,
    ZM_MESSAGE_SHOW = 4,
    ZM_MESSAGE_OK = 5,
    ZM_MESSAGE_CLOSE = 6,
    RATE_ME_SCREEN_OK = 7,
    RATE_ME_SCREEN_LATER = 8,
    ALLOW_NOTIFICATIONS_OK = 9,
    ALLOW_NOTIFICATIONS_LATER = 10,
    TOGGLE_REPLAY_KIT = 11,
    TOGGLE_MUSIC = 12,
    TOGGLE_SFX = 13,
    SETTINGS_SCREEN_ENTER = 14,
    SETTINGS_SCREEN_LEAVE = 15,
    CREDITS_SCREEN_ENTER = 16,
    CREDITS_SCREEN_LEAVE = 17,
    NATIVE_SERVICE_LOGIN = 18,
    SHOW_LEADERBOARDS = 19,
    SHARE_CHARACTER_LEAVE = 20,
    VIEW_ACHIEVEMENTS = 21,
    QUALITY_SETTINGS_ENTER = 22,
    QUALITY_SETTINGS_LEAVE = 23,
    ADS_NO_THANKS = 24,
    ADS_WATCH_AD = 25,
    ADS_REMOVE = 26,
    REMOVE_ADS_BACK = 27,
    TITLE_PLAY_CAREER = 28,
    FREE_GIFT_ENTER = 29,
    FREE_GIFT_LEAVE = 30,
    CHARACTER_SELECT_ENTER = 31,
    CHARACTER_SELECT_LEAVE = 32,
    GAMEPLAY_PAUSE = 33,
    RESULT_CONTINUE = 34,
    RESULT_RETRY = 35,
    RESULT_LEADERBOARD = 36,
    RESULT_SETTINGS = 37,
    RESULT_SHARE = 38,
    FORFEIT_GAME = 39,
    LEVEL_SELECT_NODE_PLAY = 40,
    LEVEL_SELECT_NODE_BACK = 41,
    SET_GAME_STATE = 42,
    TRAITS_DISMISS_INFO = 43,
    TRAITS_SHOW_JUMP_INFO = 44,
    TRAITS_SHOW_SURGE_MODE_INFO = 45,
    TRAITS_SHOW_TRUCK_INFO = 46,
    TRAITS_SHOW_SPIN_INFO = 47,
    CHARACTER_SELECT_SHOW_KEYBOARD = 48,
    CHARACTER_SELECT_HIDE_KEYBOARD = 49,
    CHARACTER_SELECT_SIGN = 50,
    TRAITS_PURCHASE_TEAM = 51,
    COLLECT_SPONSOR_REWARD = 52,
    POPUP_YES = 53,
    POPUP_NO = 54,
    SURGEMODE_STORE = 55,
    BACK_BUTTON = 56,
    YOU_WON_THE_GAME_CONTINUE = 57,
    DAILY_REWARD_CLAIM = 58,
    TOGGLE_VO = 59,
    COUNT = 60,
  };
  static std::string ButtonName(eButton button);
  static std::optional<eButton> ButtonFromName(std::string_view name);

  // A menu button object under `parent`: its rectangle, the toolkit button and this id,
  // kept in its page's map by id. The page art gives it its look.
  static cButton* Create(engine::Transform& parent, const char* name, eButton id,
                         cGameManager::eState toGameState = cGameManager::eState::NONE);
  // The same, and the back key presses it too while it is shown: a page's way back.
  static cButton* CreateWayBack(engine::Transform& parent, const char* name, eButton id,
                                cGameManager::eState toGameState = cGameManager::eState::NONE);

  void Awake() override;
  void OnEnable() override { RegisterBackButton(); }
  void OnDisable() override { DeregisterBackButton(); }
  void ButtonPressed();

  void RegisterBackButton() override;
  void DeregisterBackButton() override;
  bool BackButtonPressed() override;
  // A press of an id: the haptic, the button sound, the touch input reset, then the
  // id's action; nothing while the game flow's timed transition runs. Also for
  // presses that come from no placed button (scripts).
  static void PerformAction(eButton button, cGameManager::eState toGameState, const std::string& objectName);

  // The athlete's brand web shop, opened from the title.
  static constexpr const char* kSurgeModeWebShop = "https://surgemode.example.com/shop";

  // Only web and store addresses may be opened from a remote message.
  static bool IsOpenableMessageLink(const std::string& url);

  eButton m_Button = eButton::NOT_SET;
  bool m_RespondToBackButton = false;
  bool m_bAccessButtonGlobally = false;
  engine::Button* m_ButtonComponent = nullptr;
  cGameManager::eState m_ToGameState = cGameManager::eState::NONE;
};
