#pragma once
// An obstacle challenge passed: the runner went into the area and came out of it on
// its feet. Reports once per enable.
#include "engine/Component.h"
#include "progression/sponsors/cSponsorsManager.h"

class cCollisionEnterExitCheck : public engine::Component {
public:
  cSponsorsManager::eChallengeTypes m_ObjectChallengeType = cSponsorsManager::eChallengeTypes::NONE;
  bool m_bHasInteracted = false;
  bool m_bHasBeenEntered = false;

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
