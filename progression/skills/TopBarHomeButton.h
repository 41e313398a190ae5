#pragma once
// The top bar's home button as the skills page drives it: hidden while a skill popup
// or the truck tutorial is up, shown again after. The top bar's own page is not in
// the game yet; until it is, there is no home button to move and these do nothing.
namespace TopBarHomeButton {
bool IsShown();
void Show();
void Hide();
}  // namespace TopBarHomeButton
