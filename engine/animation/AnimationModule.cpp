#include "engine/animation/AnimationModule.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace engine {

void AnimationModule::OnAnimate(float deltaTime, float unscaledDeltaTime) {
  // Hooks may create or destroy animators: walk a snapshot and skip the destroyed.
  // Plain pointers do: nothing is freed before the frame's end, and one destroyed
  // meanwhile says so (the snapshot is kept, so a frame allocates nothing).
  m_Walk.assign(Animator::All().begin(), Animator::All().end());
  for (Animator* a : m_Walk) {
    if (a->IsDestroying() || !a->HasAwoken() || !a->isActiveAndEnabled()) continue;
    a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
  }
}

AnimationModule& AnimationModule::Ensure() {
  Engine& e = Engine::Current();
  if (auto* m = e.GetModule<AnimationModule>()) return *m;
  return *e.AddModule(std::make_unique<AnimationModule>());
}

}  // namespace engine
