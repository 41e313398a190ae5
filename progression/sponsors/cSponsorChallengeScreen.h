#pragma once
// The sponsor challenge page: one panel per challenge of the set with the sponsor's
// logo, the description, the reward, the progress as text and as a bar, and a complete
// panel that comes in shortly after the page opens; the time left on the set above.
// Opening the page is what draws a new set once the old one has expired. The paying of
// a collected reward is here too.
#include "engine/Component.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "ui/IAwake.h"

#include <glm/vec2.hpp>

#include <array>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class cSponsorLogoImage;

class cSponsorChallengeScreen : public engine::Component, public IAwake {
public:
  static constexpr float kOpenDelay = 0.5f;           // unscaled seconds before the complete panels
  static constexpr float kPanelBarWidth = 111.0f;     // a full panel bar
  static constexpr float kProgressBarWidth = 160.0f;  // a full in-run bar

  // One slot's panel.
  struct sPanel {
    engine::GameObject* m_XPBar = nullptr;
    engine::Image* m_FanIcon = nullptr;
    cSponsorLogoImage* m_SponsorImage = nullptr;
    engine::Image* m_ChallengeProgressImage = nullptr;
    engine::Text* m_RewardText = nullptr;
    engine::Text* m_RewardAmountText = nullptr;
    engine::Text* m_SponsorDescription = nullptr;
    engine::Text* m_ChallengeProgressText = nullptr;
    engine::GameObject* m_ChallengeCompletePanel = nullptr;
  };

  void OnAwake() override;
  void OnEnable() override;
  void Update() override;

  void Setup();
  void RefreshPage() { Setup(); }
  // Pays one 0-based slot and marks it collected; false (nothing paid) for a slot
  // already collected.
  bool CollectReward(int numToCollect);
  void CheckRewardType(int index);

  // The label shows the description with the quantity; a kind without a description
  // (or no kind) leaves it as it is.
  static void SetChallengeTitle(engine::Text* challengeText, cSponsorsManager::eChallengeTypes challenge, int quantity,
                                const std::string& i2value);

  // The panels and this screen under a page's content.
  static cSponsorChallengeScreen* Build(engine::GameObject& content);

  std::array<glm::vec2, cSponsorsManager::kSlots> m_ChallengeProgress{};  // x last seen, y now (shares)
  float m_bChallengeProcessBarHeight = 28.2f;
  float m_ProgressBarLerpTimer = 1.0f;
  float m_OpenDelayTimer = 0.0f;
  engine::Text* m_TimeRemaingHolder = nullptr;
  std::array<sPanel, cSponsorsManager::kSlots> m_Panels{};

private:
  void SetupOnce(bool mayRedraw);
};
