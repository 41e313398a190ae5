#pragma once
// One day cell of the daily reward page: its reward, its day label and its state
// (locked, claimable, claimed), drawn by which of its holders are on.
#include "engine/Component.h"
#include "progression/daily/cDailyReward.h"
#include "ui/IAwake.h"

#include <optional>

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

class cDailyRewardHolder : public engine::Component, public IAwake {
public:
  enum class eState : int { LOCKED = 0, UNLOCKED = 1, CLAIMED = 2 };

  static constexpr const char* kCallToAction = "call_to_action";

  void OnAwake() override;

  void SetReward(const cDailyReward& reward);
  void SetState(eState newState);
  // "DAY {0}".
  void SetDay(int day);
  eState GetState() const { return m_State; }
  const std::optional<cDailyReward>& GetReward() const { return m_Reward; }

  eState m_State = eState::LOCKED;
  engine::Animator* m_Animator = nullptr;
  std::optional<cDailyReward> m_Reward;  // the authored one, applied when the cell wakes
  engine::Text* m_DayCounterText = nullptr;
  engine::GameObject* m_UnclaimedHolder = nullptr;
  engine::GameObject* m_ClaimedHolder = nullptr;
  engine::GameObject* m_DarkOverlayHolder = nullptr;
  engine::GameObject* m_FansRewardHolder = nullptr;
  engine::Text* m_FansValueText = nullptr;
  engine::GameObject* m_SurgePointsRewardHolder = nullptr;
  engine::Text* m_SurgePointsValueText = nullptr;
  engine::Button* m_CollectButton = nullptr;
  engine::GameObject* m_CollectButtonHolder = nullptr;
  engine::GameObject* m_CollectButtonHighlight = nullptr;
};
