#pragma once
// The device-rating package: placed beside whoever wants the phone's performance
// score, it reports the score once at start-up (when set to run at start). The
// desktop cannot benchmark a phone, so the score is authored: "score" in
// content "app/device_rating.json" (kDefaultScore when the file has none).
#include "engine/Component.h"
#include "engine/Event.h"

namespace platform {

class DeviceRating : public engine::Component {
public:
  static constexpr const char* kSettingsFile = "app/device_rating.json";
  static constexpr float kDefaultScore = 18.0f;

  void Start() override;
  // The score the package reports: the authored one, read afresh.
  static float ReadScore();

  bool m_bRunAtStart = true;
  // Raised once with the score, from the start-up step.
  engine::Event<float> m_OnScoreReported;
};

}  // namespace platform
