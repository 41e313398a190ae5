#include "ui/cScoreGameplayPopup.h"

#include "core/Main.h"

void cScoreGameplayPopup::OnAwake() { Main::Register(Main::m_ScoreGameplayPopup, this, "m_ScoreGameplayPopup"); }
