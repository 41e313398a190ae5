#pragma once
// Switches its object off unless the registered native game service is one it is set
// up for (Game Center, Google Play Games, GameCircle); with no service registered,
// any of its flags switches it off.
#include "engine/Component.h"

#include <string>

namespace Zelmont::UI {

class cDisableWithoutNativeSocial : public engine::Component {
public:
  void Awake() override;
  // Whether an object with these flags stays on under the agent of this social name
  // (empty: no agent registered).
  bool KeepsObjectOn(const std::string& agentSocialName) const;

  bool m_DisableWithoutAny = false;
  bool m_DisableWithoutGameCenter = false;
  bool m_DisableWithoutGooglePlay = false;
  bool m_DisableWithoutAmazonGames = false;
};

}  // namespace Zelmont::UI
