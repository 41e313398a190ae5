#pragma once
// The in-run challenge bar (its own page): one challenge's title, reward and progress,
// or its complete look. The manager's timer shows and hides the page.
#include "engine/Component.h"
#include "ui/IAwake.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class cSponsorProgressScreen : public engine::Component, public IAwake {
public:
  static constexpr float kBarHeight = 28.2f;

  void OnAwake() override;
  // Fills the bar for one 0-based slot.
  void SetProgressData(int index, bool complete);
  void UseFanRewardIcons(bool FansReward);

  static cSponsorProgressScreen* Build(engine::GameObject& content);

  engine::Text* m_ChallengeText = nullptr;
  engine::GameObject* m_XPBar = nullptr;
  engine::Text* m_ProgressText = nullptr;
  engine::Image* m_ProgressBar = nullptr;
  engine::GameObject* m_CompleteBar = nullptr;
  engine::Text* m_FansRewardAmount = nullptr;
  engine::Text* m_SurgePointsRewardAmount = nullptr;
  engine::Image* m_FansRewardIcon = nullptr;
  engine::Image* m_SurgemodeRewardIcon = nullptr;
  bool m_bWaitingToCollect = false;
};
