#include "engine/animation/AnimationModule.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace engine {

void AnimationModule::OnAnimate(float deltaTime, float unscaledDeltaTime) {
  // Hooks may create or destroy animators: walk a snapshot and skip the dead.
  std::vector<Handle<Animator>> animators(Animator::All().begin(), Animator::All().end());
  for (const auto& handle : animators) {
    Animator* a = handle.get();
    if (!a || a->IsDestroying() || !a->HasAwoken() || !a->isActiveAndEnabled()) continue;
    a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
  }
}

AnimationModule& AnimationModule::Ensure() {
  Engine& e = Engine::Current();
  if (auto* m = e.GetModule<AnimationModule>()) return *m;
  return *e.AddModule(std::make_unique<AnimationModule>());
}

}  // namespace engine
