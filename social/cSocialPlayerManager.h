#pragma once
// The social player registry, registered as Main::SocialPlayerManager.
#include "engine/Component.h"
#include "social/cSocialPlayer.h"

class cSocialPlayerManager : public engine::Component {
public:
  void Awake() override;
  // The local player, kept from the registry's creation.
  cSocialPlayer& GetMe() { return m_Me; }
  // The store asks after purchases and changes of goods; there is no social database
  // to upload to, so it does nothing.
  void RequestDatabaseUpload() {}

private:
  cSocialPlayer m_Me;
};
