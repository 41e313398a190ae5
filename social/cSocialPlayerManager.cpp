#include "social/cSocialPlayerManager.h"

#include "core/Main.h"

void cSocialPlayerManager::Awake() { Main::Register(Main::SocialPlayerManager, this, "SocialPlayerManager"); }
