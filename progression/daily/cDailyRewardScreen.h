#pragma once
// The daily reward page: a row of day cells, one per day of the cycle. The cell of
// today's place in the cycle can be claimed once; a second after the claim the game
// goes on to the title screen.
#include "core/cTimer.h"
#include "engine/Component.h"
#include "ui/IAwake.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
}
class cDailyRewardHolder;
class cDailyReward;

class cDailyRewardScreen : public engine::Component, public IAwake {
public:
  static constexpr float kLeaveDelay = 1.0f;  // seconds from the claim to the title

  // Wires each cell's collect button to its claim.
  void OnAwake() override;
  // Sets every cell from the player's daily count.
  void OnEnable() override;
  void Update() override;

  void OnClaimButtonPressed(int index);

  // The cells and this screen under a page's content, one cell per reward of the cycle.
  static cDailyRewardScreen* Build(engine::GameObject& content, const std::vector<cDailyReward>& cycle);

  std::vector<cDailyRewardHolder*> m_RewardHolders;  // in day order; the cycle length
  std::optional<cTimer> m_LeaveTimer;
};
