/*
 * Checks an animator with two layers that share one set of parameters but each walk their own
 * states. The controller is parsed from the JSON below, and Advance is called directly instead of
 * running frames, so each step's length is exact. Layer 0 is the base and "Upper" is layer 1;
 * calls given no layer index look at the base.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

namespace {

using engine::Animator;
using engine::AnimatorController;

// Legs keep running on the base layer while the upper body waves and comes back.
const char* kLayered = R"({
  "name": "layered",
  "parameters": [{"name": "Wave", "type": "trigger"}, {"name": "Stop", "type": "bool"}],
  "layers": [{"name": "Upper", "weight": 0.5, "default_state": "Arms"}],
  "states": [{"name": "Run", "length": 0.7, "loop": true}, {"name": "Idle", "loop": true},
             {"name": "Arms", "layer": "Upper", "loop": true}, {"name": "WaveArm", "layer": "Upper", "length": 0.5}],
  "transitions": [{"from": "Run", "to": "Idle", "conditions": [{"parameter": "Stop"}]},
                  {"from": "any", "to": "WaveArm", "conditions": [{"parameter": "Wave"}]},
                  {"from": "WaveArm", "to": "Arms", "exit_time": 1.0}]
})";

struct AnimatorLayers : ::testing::Test {
  engine::Engine e;
  Animator* animator = engine::GameObject::Create("runner")->AddComponent<Animator>();
  void SetUp() override {
    std::string error;
    auto controller = AnimatorController::FromJson(nlohmann::json::parse(kLayered), &error);
    ASSERT_TRUE(controller) << error;
    animator->SetController(controller);
  }
};

TEST_F(AnimatorLayers, EachLayerRunsItsOwnStatesOverSharedParameters) {
  ASSERT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
  // A step of zero length enters the default states. The JSON names none for the base layer, which
  // begins in Run, its first state.
  animator->Advance(0.0f);
  EXPECT_TRUE(animator->IsInState("Run"));
  EXPECT_TRUE(animator->IsInState("Arms", 1));

  animator->SetTrigger("Wave");
  // The "any" transition leads to a state of the upper layer, so only that layer follows it; Run
  // simply gains 0.1 s of its 0.7 s.
  animator->Advance(0.1f);
  EXPECT_TRUE(animator->IsInState("WaveArm", 1));
  EXPECT_TRUE(animator->IsInState("Run"));  // the legs are not interrupted
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f / 0.7f, 1e-5f);

  animator->Advance(0.6f);  // the wave plays out and goes back
  EXPECT_TRUE(animator->IsInState("Arms", 1));
  animator->SetBool("Stop", true);
  animator->Advance(0.1f);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_TRUE(animator->IsInState("Arms", 1));
}

TEST_F(AnimatorLayers, WeightsAndBadLayerData) {
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
  animator->SetLayerWeight(1, 2.0f);
  // Weights are held to at most 1, so 2 becomes 1.
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
  animator->SetLayerWeight(0, 0.0f);  // the base always shows whole
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
  // A layer index out of range gives an empty state info and no error.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(5).shortNameHash, 0);

  std::string error;
  auto json = nlohmann::json::parse(kLayered);
  json["states"][2]["layer"] = "Nowhere";
  EXPECT_FALSE(AnimatorController::FromJson(json, &error));
  // Parsed afresh, so that the transition across layers is the only thing wrong with this copy.
  json = nlohmann::json::parse(kLayered);
  json["transitions"].push_back({{"from", "Run"}, {"to", "Arms"}});  // across layers
  EXPECT_FALSE(AnimatorController::FromJson(json, &error));
}

}  // namespace
