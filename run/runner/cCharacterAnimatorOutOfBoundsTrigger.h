#pragma once
// On the runner's end animations (out of bounds, celebrations): past 80 % the
// celebration shot may end early.
#include "engine/Object.h"
#include "engine/animation/StateMachineBehaviour.h"

class cPawn;

class cCharacterAnimatorOutOfBoundsTrigger : public engine::StateMachineBehaviour {
public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

  engine::Handle<cPawn> m_Pawn;

private:
  bool m_bLookedUp = false;
};
