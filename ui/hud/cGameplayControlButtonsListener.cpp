/*
 * Passes the HUD's move controls on to the pawn that the player controller possesses. Start takes
 * a handle to the controller and subscribes to the player-created event, which clears the holds;
 * taps act once when called, while holds are only remembered as flags that Update pushes. The pawn
 * is looked up through the controller at each use, so a replaced pawn needs no rewiring.
 */
#include "ui/hud/cGameplayControlButtonsListener.h"

#include "core/Main.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerController.h"
#include "run/runner/cPlayerManager.h"

namespace {
cPawn* RunnerOf(const cPlayerController* controller) {
  return controller ? controller->m_PossessedPawn.get() : nullptr;
}
}  // namespace

void cGameplayControlButtonsListener::Start() {
  cPlayerManager* players = Main::PlayerManager.get();
  if (!players) return;
  m_PlayerController = players->m_PlayerController;
  // The callback holds a handle, not a raw this, so an event raised after the listener is gone
  // does nothing.
  m_nPlayerCreatedHandler = players->m_PlayerCreated.Add([self = engine::Handle<cGameplayControlButtonsListener>(this)] {
    if (auto* listener = self.get()) listener->PlayerCreated();
  });
}

void cGameplayControlButtonsListener::OnDestroy() {
  // A zero id means Start never subscribed, so there is nothing to remove.
  if (cPlayerManager* players = Main::PlayerManager.get(); players && m_nPlayerCreatedHandler)
    players->m_PlayerCreated.Remove(m_nPlayerCreatedHandler);
}

// Without this, a hold begun with the previous runner would carry over to the new one.
void cGameplayControlButtonsListener::PlayerCreated() { m_bSprinting = m_bShowboating = m_bTrucking = false; }

// Pushed every frame whatever the input state, so a hold made during the countdown
// takes as soon as the runner runs.
void cGameplayControlButtonsListener::Update() {
  cPawn* pawn = RunnerOf(m_PlayerController.get());
  if (!pawn) return;
  pawn->Sprint(m_bSprinting);
  pawn->Showboat(m_bShowboating);
  pawn->Truck(m_bTrucking);
}

bool cGameplayControlButtonsListener::IsListening() const {
  const cPlayerController* controller = m_PlayerController.get();
  // True only with both a controller and a pawn, which is why the tap methods below dereference
  // the runner without a check of their own.
  return RunnerOf(controller) && controller->m_bPlayerInputEnabled;
}

void cGameplayControlButtonsListener::JukeLeft() {
  if (IsListening()) RunnerOf(m_PlayerController.get())->Juke(eDirection::LEFT);
}
void cGameplayControlButtonsListener::JukeRight() {
  if (IsListening()) RunnerOf(m_PlayerController.get())->Juke(eDirection::RIGHT);
}
void cGameplayControlButtonsListener::SpinLeft() {
  if (IsListening()) RunnerOf(m_PlayerController.get())->Spin(eDirection::LEFT);
}
void cGameplayControlButtonsListener::SpinRight() {
  if (IsListening()) RunnerOf(m_PlayerController.get())->Spin(eDirection::RIGHT);
}
void cGameplayControlButtonsListener::Jump() {
  if (IsListening()) RunnerOf(m_PlayerController.get())->Jump();
}

void cGameplayControlButtonsListener::SurgemodeStart() {
  if (cPawn* pawn = RunnerOf(m_PlayerController.get())) pawn->StartSurgeMode();
}
