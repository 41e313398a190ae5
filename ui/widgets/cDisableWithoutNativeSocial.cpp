/*
 * Asks for the registered agent's name once, at Awake, and switches the object off if its flags
 * rule that name out.
 */
#include "ui/widgets/cDisableWithoutNativeSocial.h"

#include "engine/GameObject.h"
#include "social/cNativeSocial.h"

namespace Zelmont::UI {

bool cDisableWithoutNativeSocial::KeepsObjectOn(const std::string& agent) const {
  if (agent.empty())
    return !(m_DisableWithoutAny || m_DisableWithoutGameCenter || m_DisableWithoutGooglePlay || m_DisableWithoutAmazonGames);
  // The agents answer by their social names.
  if (m_DisableWithoutGameCenter && agent != "GameCenter") return false;
  // Each flag set demands its own name, so an object with two of these flags goes off under either
  // agent.
  if (m_DisableWithoutGooglePlay && agent != "GooglePlay") return false;
  if (m_DisableWithoutAmazonGames && agent != "GameCircle") return false;
  return true;
}

void cDisableWithoutNativeSocial::Awake() {
  const std::string agent = cNativeSocial::AgentSet() ? cNativeSocial::Agent().SocialName() : std::string();
  if (!KeepsObjectOn(agent)) gameObject().SetActive(false);
}

}  // namespace Zelmont::UI
