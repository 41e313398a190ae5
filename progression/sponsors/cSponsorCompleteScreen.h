#pragma once
// The challenge-complete popup: the first completed, uncollected challenge with its
// reward and sponsor, and the collect button that pays it.
#include "engine/Component.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "ui/IAwake.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class cSponsorLogoImage;

class cSponsorCompleteScreen : public engine::Component, public IAwake {
public:
  void OnAwake() override;
  // The page is up: what is shown waiting reaches the save file.
  void OnEnable() override;
  void UpdateSponsorScreen();
  // The collect button: pays the challenge shown, then the next waiting one or back to
  // where the game flow was going.
  void OnCollectPressed();

  static cSponsorCompleteScreen* Build(engine::GameObject& content);

  engine::Text* m_ChallengeDesc = nullptr;
  engine::Text* m_RewardAmount = nullptr;
  cSponsorLogoImage* m_XPIcon = nullptr;
  cSponsorLogoImage* m_SponsorIcon = nullptr;
  cSponsorsManager::sSponsorLogo m_FanIcon{"FANS", {0.16f, 0.45f, 0.85f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
  cSponsorsManager::sSponsorLogo m_SurgemodeIcon{"SP", {0.95f, 0.65f, 0.1f, 1.0f}, {0.1f, 0.1f, 0.1f, 1.0f}};
  int m_nSponsorToCollect = 0;
  std::vector<cSponsorLogoImage*> m_BackgroundIcons;
};
