#include "engine/animation/ClipPlayerModule.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/ClipPlayer.h"

#include <vector>

namespace engine {

void ClipPlayerModule::OnAnimate(float, float) {
  // Events may create or destroy players: walk a snapshot and skip the dead.
  std::vector<Handle<ClipPlayer>> players(ClipPlayer::All().begin(), ClipPlayer::All().end());
  for (const auto& handle : players)
    if (ClipPlayer* player = handle.get(); player && !player->IsDestroying() && player->isActiveAndEnabled())
      player->Step();
}

ClipPlayerModule& ClipPlayerModule::Ensure() {
  Engine& e = Engine::Current();
  if (auto* m = e.GetModule<ClipPlayerModule>()) return *m;
  // Modules run in the order they were added: the animators must come first.
  AnimationModule::Ensure();
  return *e.AddModule(std::make_unique<ClipPlayerModule>());
}

}  // namespace engine
