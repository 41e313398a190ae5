#pragma once
// The in-game HUD. For now the calls the runner makes, which show nothing; the HUD's
// widgets come with the screen itself.
#include "engine/Component.h"
#include "ui/IAwake.h"

class cGameplayScreen : public engine::Component, public IAwake {
public:
  void OnAwake() override;
  void ShowSurgeModeBar() {}
  void HideSurgeModeBar() {}
};
