#include "social/cSocialPlayer.h"

// No progress is held yet, so there is nothing to forget.
void cSocialPlayer::ResetAllData() {}
