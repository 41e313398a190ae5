#pragma once
// The social player registry, registered as Main::SocialPlayerManager.
#include "engine/Component.h"
#include "social/cSocialPlayer.h"

class cSocialPlayerManager : public engine::Component {
public:
  void Awake() override;
  // The local player, kept from the registry's creation.
  cSocialPlayer& GetMe() { return m_Me; }

private:
  cSocialPlayer m_Me;
};
