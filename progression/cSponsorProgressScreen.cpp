/*
 * Registers the page with Main, where cSponsorsManager looks it up.
 */
#include "progression/cSponsorProgressScreen.h"

#include "core/Main.h"

void cSponsorProgressScreen::OnAwake() {
  Main::Register(Main::m_SponsorProgressScreen, this, "m_SponsorProgressScreen");
}
