#pragma once
// A defender as the level places one: under the placed object, the body (capsule,
// navmesh agent, kinematic rigid body, animator with its clip player, the shared
// skeleton, the AI, its jumping and its hover icon) and, beside it, the active
// ragdoll whose balance events drive the AI: knocked down, getting up, back on its feet.
#include "engine/GameObject.h"

class cDefenderModel {
public:
  static constexpr const char* kAnimatorPath = "characters/defender_animator.json";
  static constexpr const char* kRagdollPath = "characters/defender_ragdoll.json";
  static constexpr int kDefenderLayer = 10;  // "Defender": the defenders' muscles, off the hurdles' layer
  static constexpr float kBodyMass = 82.0f;
  static constexpr float kHoverHeight = 2.4f;  // the icon's point above the feet

  // Builds the defender under `placed`, standing where `placed` stands.
  static void Build(engine::GameObject& placed);
};
