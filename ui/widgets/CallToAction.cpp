/*
 * Equips an object with an animator for the states and a clip player for the movement, and hands
 * back the animator for callers to drive.
 */
#include "ui/widgets/CallToAction.h"

#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"

namespace CallToAction {

engine::Animator* Add(engine::GameObject& object) {
  auto* animator = object.AddComponent<engine::Animator>();
  animator->SetController(engine::AnimatorController::Load(kController));
  // Keeps the pulse going while game time is stopped.
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  object.AddComponent<engine::ClipPlayer>()->SetClips(engine::AnimationClipLibrary::Load(kClips));
  return animator;
}

}  // namespace CallToAction
