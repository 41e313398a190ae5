#pragma once
// One screen of the interface: a root object with this component and, as its first
// child, the content (with its canvas) that is switched on while the page is up.
// The page animates in and out through its animator ("TransitionIn"/"TransitionOut")
// in unscaled time; its rest-state hooks report the ends of the transitions.
#include "engine/Component.h"
#include "engine/animation/AnimatorController.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class RectTransform;
}  // namespace engine
class cButton;
class cGameManager;
class cSlider;
class cTextUpdater;
namespace engine {
class Animation;
enum class AnimationCullingType;
}  // namespace engine
class cUIManager;

class cPage : public engine::Component {
public:
  // Fixed values: they key the page map and the authored draw-order list.
  enum class ePage : int {
    NOT_SET = 0,
    CHARACTER_SELECT_SCREEN = 1,
    CHARACTER_WON_SCREEN = 2,
    CONTINUE_SCREEN = 3,
    CREDITS_SCREEN = 4,
    DISABLE_ADS_SCREEN = 5,
    FRAMERATE_OVERLAY_SCREEN = 6,
    FREE_GIFT_SCREEN = 7,
    ZELMONT_MESSAGE_SCREEN = 8,
    GENERIC_CREDITS_SCREEN = 9,
    GENERIC_CURRENCY_SCREEN = 10,
    GENERIC_FULL_SCREEN_LAYOUT = 11,
    GENERIC_HUD_BOTTOM_LEFT_SCREEN = 12,
    GENERIC_HUD_BOTTOM_RIGHT_SCREEN = 13,
    GENERIC_ITEM_SCREEN = 14,
    GENERIC_LOCKER_SCREEN = 15,
    GENERIC_POPUP_SCREEN = 16,
    GENERIC_RESULTS_SCREEN = 17,
    GENERIC_SELECT_EQUIP_SCREEN = 18,
    GENERIC_SETTINGS_SCREEN = 19,
    GENERIC_TITLE_SCREEN = 20,
    GENERIC_TRANSITION_SCREEN = 21,
    LOCKER_SCREEN = 22,
    PURCHASE_IN_PROGRESS_SCREEN = 23,
    RATE_ME_SCREEN = 24,
    RESULTS_SCREEN = 25,
    SETTINGS_SCREEN = 26,
    TITLE_SCREEN = 27,
    TRANSITION_SCREEN = 28,
    VIDEO_LOADING_SCREEN = 29,
    ALLOW_NOTIFICATIONS_SCREEN = 30,
    GAMEPLAY_SCREEN = 31,
    INTRO_SCREEN = 32,
    LEVEL_SELECT_SCREEN = 33,
    TOP_BAR_SCREEN = 34,
    VIDEO_BACKGROUND_SCREEN = 35,
    TRAITS_SCREEN = 36,
    DAILY_REWARD_SCREEN = 37,
    SPONSORS_SCREEN = 38,
    ARCADE_SCREEN = 39,
    GAME_OVER_SCREEN = 40,
    LEADERBOARD_SCREEN = 41,
    OBJECTIVE_COMPLETE_SCREEN = 42,
    LEVEL_UP_SCREEN = 43,
    FADE_TO_BLACK_SCREEN = 44,
    OBJECTIVE_PROGRESS_SCREEN = 45,
    SPONSOR_CHALLENGE_SCREEN = 46,
    YOU_WON_THE_GAME_SCREEN = 47,
    NARRATIVE_SCREEN = 48,
    REPLAY_SCREEN = 49,
    TAP_TO_SKIP_SCREEN = 50,
    LOADING_SCREEN = 51,
    LEVEL_LOADING_SCREEN = 52,
    EFFECTS_SCREEN = 53,
  };
  static std::string PageName(ePage page);
  static std::optional<ePage> PageFromName(std::string_view name);

  void Awake() override;
  void Start() override;

  void Show();
  void Hide();
  void TransitionInComplete();
  void TransitionOutComplete();

  bool IsInTransition() const { return m_bIsTransitioningIN || m_bIsTransitioningOUT; }
  bool IsPageActive() const;
  int GetShownCount() const { return m_nShownCount; }
  engine::Animator* GetAnimator() const { return m_Animator; }
  cButton* TryGetButton(int type) const;
  cSlider* TryGetSlider(int type) const;
  void SetButtonsInteractable(bool bInteractable);
  void SetSlidersInteractable(bool bInteractable);
  void SetAnimationsCulling(engine::AnimationCullingType culling);
  void GetButtonsRectTransforms(std::vector<engine::RectTransform*>& rects) const;
  // IAwake::OnAwake on every component under the page, inactive ones included.
  void AwakeScripts();
  const std::string& m_TopBarText() const { return m_TopBarTextMessage; }

  // Set by the page template.
  ePage m_Page = ePage::NOT_SET;
  std::shared_ptr<const engine::AnimatorController> m_AnimatorController;
  std::string m_TopBarTextMessage;

  engine::GameObject* m_PageObject = nullptr;
  engine::Animator* m_Animator = nullptr;
  int m_TransitionInTrigger = 0;
  int m_TransitionOutTrigger = 0;
  bool m_bIsTransitioningIN = false;
  bool m_bIsTransitioningOUT = false;
  int m_nShownCount = 0;
  std::vector<engine::Handle<engine::Button>> m_ButtonComponents;
  std::map<int, engine::Handle<cButton>> m_ButtonReferences;
  std::vector<engine::Handle<cSlider>> m_Sliders;
  std::map<int, engine::Handle<cSlider>> m_SliderReferences;
  // Clip players under the page that animate only while it is up.
  std::vector<engine::Handle<engine::Animation>> m_Animations;
  std::vector<engine::Handle<cTextUpdater>> m_TextToUpdate;
  engine::Handle<cGameManager> m_GameManager;
  engine::Handle<cUIManager> m_UIManager;

private:
  void Trace(const char* event) const;
  void SetInteractive(bool interactable);
  // A page animator without a controller never reaches its rest states.
  bool CanAnimate() const;
};
