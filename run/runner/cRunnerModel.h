#pragma once
// The runner model as the player manager spawns it: a holder with the runner (body,
// capsule, animator with its clip player, the shared character skeleton under
// "rootbone") and, beside it, the ragdoll root; and the football it carries.
#include "engine/GameObject.h"

class cRunnerModel {
public:
  static constexpr const char* kAnimatorPath = "runner/runner_animator.json";
  static constexpr const char* kRagdollPath = "runner/runner_ragdoll.json";
  static constexpr const char* kSkeletonPath = "characters/skeleton.json";
  static constexpr const char* kClipsPath = "characters/clips.json";
  static constexpr int kFloorLayer = 8;   // "Floor": what the runner lands and lies on
  static constexpr int kRunnerLayer = 9;  // "Player": the runner and its muscles
  static constexpr float kBodyMass = 120.0f;

  // A runner model at the origin; the featured athlete differs only in its name.
  static engine::GameObject* Build(bool kelvar = false);
  static engine::GameObject* BuildFootball();
};
