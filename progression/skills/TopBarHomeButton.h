#pragma once
// The top bar's home button as the skills page drives it: hidden while a skill popup
// or the truck tutorial is up, shown again after. Nothing without a top bar.
namespace TopBarHomeButton {
bool IsShown();
void Show();
void Hide();
}  // namespace TopBarHomeButton
