/*
 * Shows the app's bundle version and P4 version, joined by " - ", each time it is enabled; without
 * a label or app the text stays unchanged.
 */
#include "ui/widgets/cGetVersionForCredits.h"

#include "core/Main.h"
#include "core/app/ZelApp.h"
#include "engine/render/Text.h"

#include <string>

namespace Zelmont::UI {

void cGetVersionForCredits::OnEnable() {
  if (!m_CreditsText) m_CreditsText = GetComponent<engine::Text>();
  if (!m_CreditsText || !Main::ZelApp) return;
  m_CreditsText->SetText(Main::ZelApp->GetBundleVersion() + " - " + std::to_string(Main::ZelApp->GetP4Version()));
}

}  // namespace Zelmont::UI
