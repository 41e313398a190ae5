/*
 * Registers the in-game HUD with Main when cPage::AwakeScripts calls OnAwake.
 */
#include "ui/cGameplayScreen.h"

#include "core/Main.h"

void cGameplayScreen::OnAwake() { Main::Register(Main::m_GameplayScreen, this, "m_GameplayScreen"); }
