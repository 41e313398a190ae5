#pragma once
// Hook on the state in which a page rests fully shown: ends its in-transition.
#include "engine/animation/StateMachineBehaviour.h"

class cPage;

class cPageStaticOn : public engine::StateMachineBehaviour {
public:
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  cPage* m_CurrentPage = nullptr;
};
