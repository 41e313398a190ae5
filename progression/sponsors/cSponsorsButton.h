#pragma once
// The career map's SPONSORS: its press first asks the manager whether the challenge page
// has news (DisplaySponsorChallengeScreen), which gives a player who never had a set the
// tutorial set, and then opens the page. Bound to the button itself, so the set is in
// place before the page's opening looks at it.
#include "engine/Component.h"

class cSponsorsButton : public engine::Component {
public:
  void Awake() override;
};
