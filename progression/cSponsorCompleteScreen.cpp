/*
 * Registers this component with Main on awake, under its member name.
 */
#include "progression/cSponsorCompleteScreen.h"

#include "core/Main.h"

void cSponsorCompleteScreen::OnAwake() {
  Main::Register(Main::m_SponsorCompleteScreen, this, "m_SponsorCompleteScreen");
}

void cSponsorCompleteScreen::UpdateSponsorScreen() {}
