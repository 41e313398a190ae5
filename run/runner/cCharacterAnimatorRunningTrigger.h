#pragma once
// On the run states of both controllers: entering a run state hands control back to
// running (a finished juke, spin, landing or run start).
#include "engine/Object.h"
#include "engine/animation/StateMachineBehaviour.h"

class cEnemyAI;
class cPawn;

class cCharacterAnimatorRunningTrigger : public engine::StateMachineBehaviour {
public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

  bool m_bSetup = false;
  engine::Handle<cPawn> m_Pawn;
  engine::Handle<cEnemyAI> m_AI;
};
