#pragma once
// Hook on the state in which a page rests fully hidden: ends its out-transition, and
// lets a waiting result dialogue come up once a page has finished hiding.
#include "engine/animation/StateMachineBehaviour.h"

class cPage;

class cPageStaticOff : public engine::StateMachineBehaviour {
public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  cPage* m_CurrentPage = nullptr;

private:
  cPage* Page(engine::Animator& animator);
};
