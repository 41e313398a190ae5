#pragma once
// The in-run challenge bar page. Filling it comes with the sponsor screens.
#include "engine/Component.h"
#include "ui/IAwake.h"

class cSponsorProgressScreen : public engine::Component, public IAwake {
public:
  void OnAwake() override;
  void SetProgressData(int /*slot*/, bool /*complete*/) {}
};
