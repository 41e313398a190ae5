#include "engine/animation/ClipPlayerModule.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/ClipPlayer.h"

#include <vector>

namespace engine {

void ClipPlayerModule::OnAnimate(float, float) {
  // Events may create or destroy players: walk a snapshot and skip the destroyed
  // (as the animators' module does, with plain pointers in a kept buffer).
  m_Walk.assign(ClipPlayer::All().begin(), ClipPlayer::All().end());
  for (ClipPlayer* player : m_Walk)
    if (!player->IsDestroying() && player->isActiveAndEnabled()) player->Step();
}

ClipPlayerModule& ClipPlayerModule::Ensure() {
  Engine& e = Engine::Current();
  if (auto* m = e.GetModule<ClipPlayerModule>()) return *m;
  // Modules run in the order they were added: the animators must come first.
  AnimationModule::Ensure();
  return *e.AddModule(std::make_unique<ClipPlayerModule>());
}

}  // namespace engine
