#pragma once
// The challenge-complete popup's controller; it fills the popup with the first
// completed, uncollected challenge (none while no challenges are drawn).
#include "engine/Component.h"
#include "ui/IAwake.h"

class cSponsorCompleteScreen : public engine::Component, public IAwake {
public:
  void OnAwake() override;
  void UpdateSponsorScreen();

  int m_nSponsorToCollect = 0;
};
