#pragma once
// The runner's Surge-mode effect, made with each runner model: a glowing sphere round
// him while Surge mode lasts and a burst of sparks as it starts. It follows him on the
// field without turning with him, and goes with the run at the next set-up or reset.
namespace engine {
class GameObject;
}

namespace RunnerEffects {

constexpr const char* kAnimatorController = "runner/effects_animator.json";
constexpr const char* kClips = "runner/effects_clips.json";

// Adds the effect under the runner model `model` (it leaves its parent when it starts).
engine::GameObject* Attach(engine::GameObject& model);

}  // namespace RunnerEffects
