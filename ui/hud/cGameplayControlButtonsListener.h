#pragma once
// The HUD's move buttons: taps of juke, spin and jump go to the runner while input is
// on; the sprint, showboat and truck holds are pushed to it every frame; the Surge
// button starts Surge mode whenever there is a runner.
#include "engine/Component.h"

class cPlayerController;

class cGameplayControlButtonsListener : public engine::Component {
public:
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void PlayerCreated();
  bool IsListening() const;

  void JukeLeft();
  void JukeRight();
  void SpinLeft();
  void SpinRight();
  void Jump();
  void SprintStart() { m_bSprinting = true; }
  void SprintEnd() { m_bSprinting = false; }
  void ShowboatStart() { m_bShowboating = true; }
  void ShowboatEnd() { m_bShowboating = false; }
  void TruckStart() { m_bTrucking = true; }
  void TruckEnd() { m_bTrucking = false; }
  void SurgemodeStart();

  engine::Handle<cPlayerController> m_PlayerController;
  bool m_bSprinting = false;
  bool m_bShowboating = false;
  bool m_bTrucking = false;

private:
  int m_nPlayerCreatedHandler = 0;
};
