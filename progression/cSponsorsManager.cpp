#include "progression/cSponsorsManager.h"

#include "core/Main.h"

void cSponsorsManager::Awake() { Main::Register(Main::SponsorManager, this, "SponsorManager"); }

bool cSponsorsManager::CheckWaitingToBeCollected() { return false; }

int cSponsorsManager::CheckChallengeWaitingCount() const { return 0; }

bool cSponsorsManager::GetRunChallengeData(bool) { return false; }
