#include "progression/cExperienceManager.h"

#include "core/Main.h"

void cExperienceManager::Awake() { Main::Register(Main::m_ExperienceManager, this, "m_ExperienceManager"); }
