/*
 * Registers the dialogue screen with Main when cPage::AwakeScripts calls OnAwake.
 */
#include "ui/cFtueDialogueScreen.h"

#include "core/Main.h"

void cFtueDialogueScreen::OnAwake() { Main::Register(Main::m_FtueDialogueScreen, this, "m_FtueDialogueScreen"); }
