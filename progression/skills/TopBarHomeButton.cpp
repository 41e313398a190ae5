/*
 * Forwards each call to the registered top bar screen; without one, IsShown is false and the other
 * two do nothing.
 */
#include "progression/skills/TopBarHomeButton.h"

#include "core/Main.h"
#include "ui/topbar/cTopBarScreen.h"

namespace TopBarHomeButton {
bool IsShown() { return Main::m_TopBarScreen && Main::m_TopBarScreen->IsHomeButtonActive(); }
void Show() {
  if (Main::m_TopBarScreen) Main::m_TopBarScreen->ShowHomeButton();
}
void Hide() {
  if (Main::m_TopBarScreen) Main::m_TopBarScreen->HideHomeButton();
}
}  // namespace TopBarHomeButton
