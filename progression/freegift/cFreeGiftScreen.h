#pragma once
// The free-gift page: a closed box that opens on a tap, the prize it held, and for a coin
// prize the offer of a rewarded video that doubles it. A state machine that starts again
// each time the page comes on. The box's animations call back by their clip events:
// "AnimationCompleted" when the box is open, "PrizeAnimationCompleted" when the prize has
// come up.
#include "engine/Component.h"
#include "ui/IAwake.h"

#include <string>

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine
class cTapesDisplay;
class cCoinsDisplay;

class cFreeGiftScreen : public engine::Component, public IAwake {
public:
  enum class eState : int {
    PREPARE = 0,
    WAIT_TO_OPEN_GIFT = 1,
    OPEN_GIFT = 2,
    GET_PRIZE = 3,
    DISPLAY_PRIZE = 4,
    PRIZE_DISPLAYED = 5,
    PRIZE_ANIMIATE = 6,
    WAIT_FOR_PLAYER_TO_EXIT_SCREEN = 7,
  };
  static std::string StateName(eState state);

  static constexpr const char* kAnimatorController = "ui/free_gift_box.json";
  static constexpr const char* kButtonsAnimatorController = "ui/free_gift_buttons.json";
  static constexpr const char* kClips = "ui/free_gift_clips.json";
  static constexpr const char* kOpenBoxTrigger = "OpenBox";
  static constexpr const char* kShowPrizeTrigger = "ShowPrize";
  static constexpr const char* kBoxClosedState = "Closed";
  static constexpr const char* kButtonsHiddenState = "Hidden";
  static constexpr const char* kDoubledReason = "Free gift prize (doubled)";

  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool OnMessage(const std::string& method, const std::string& argument) override;

  void AnimationCompleted();
  void PrizeAnimationCompleted();
  void AdvertSeen(bool bReceiveReward);
  bool HasDoubleReward() const { return m_bDoubleReward; }
  // The double button: a rewarded video whose own outcome comes back to AdvertSeen.
  void OnDoublePressed();

  // The box, the prize, the buttons and this screen under a page's content.
  static cFreeGiftScreen* Build(engine::GameObject& content);

  eState m_State = eState::PREPARE;
  engine::Animator* m_Animator = nullptr;
  engine::Animator* m_ButtonsAnimator = nullptr;
  std::string m_TapeButtonsTrigger = "tapebuttons";
  std::string m_CoinsButtonsTrigger = "coinbuttons";
  engine::GameObject* m_NextButtonRight = nullptr;
  engine::GameObject* m_NextButtonCentre = nullptr;
  engine::GameObject* m_DoubleButton = nullptr;
  engine::Text* m_RewardText = nullptr;
  engine::GameObject* m_TapToOpen = nullptr;
  engine::GameObject* m_Box = nullptr;    // the closed box, with its lid
  engine::GameObject* m_Prize = nullptr;  // the prize's glow and the reward text
  cTapesDisplay* m_TapeDisplay = nullptr;
  cCoinsDisplay* m_CoinDisplay = nullptr;
  std::string m_StoreItemIDToGive;
  int m_NumItemsToGive = 0;
  bool m_bRewardIsTapes = false;
  float m_InputDelay = 0.5f;
  float m_InputTimer = 0.0f;
  bool m_bDoubleReward = false;

private:
  void SetState(eState state);
  void FillRewardText();
  void FindDisplays();
  int m_nCredited = 0;            // what the prize put on the balance
  bool m_bCollectionRecorded = false;
  bool m_bWaitingForVideo = false;  // the double button's video has not ended yet
  int m_VideoHandler = 0;
};
