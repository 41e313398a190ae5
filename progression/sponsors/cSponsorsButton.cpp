/*
 * Adds a press listener that looks the manager up at each press and drops the returned flag,
 * wanting only the call's side effect.
 */
#include "progression/sponsors/cSponsorsButton.h"

#include "core/Main.h"
#include "engine/ui/Button.h"
#include "progression/sponsors/cSponsorsManager.h"

void cSponsorsButton::Awake() {
  if (auto* button = GetComponent<engine::Button>())
    button->AddBoundListener([] {
      if (cSponsorsManager* manager = Main::SponsorManager.get()) manager->DisplaySponsorChallengeScreen();
    });
}
