#include "progression/skills/TopBarHomeButton.h"

namespace TopBarHomeButton {
bool IsShown() { return false; }
void Show() {}
void Hide() {}
}  // namespace TopBarHomeButton
