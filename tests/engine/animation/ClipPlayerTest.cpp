#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

constexpr float kFrame = 0.1f;

const char* kSkeleton = R"({"name": "test", "bones": [
  {"name": "rootbone"},
  {"name": "Bip01 Pelvis", "parent": "rootbone", "position": [0, 1, 0]},
  {"name": "Bip01 L Thigh", "parent": "Bip01 Pelvis", "position": [-0.1, -0.05, 0], "rotation": [0, 0, 10]}]})";

// A run loop of 1 s that swings the thigh and moves the root 2 m forward, with a
// footstep at 0.25 s; a juke of 0.5 s that says when it is done.
const char* kClips = R"({"clips": [
  {"name": "run", "length": 1.0, "loop": true,
   "events": [{"time": 0.25, "function": "Footstep", "parameter": "left"}],
   "tracks": [
     {"bone": "rootbone", "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [0, 0.1, 2]}]},
     {"bone": "Bip01 L Thigh", "keys": [{"time": 0, "rotation": [-30, 0, 0]}, {"time": 0.5, "rotation": [30, 0, 0]},
                                         {"time": 1, "rotation": [-30, 0, 0]}]}]},
  {"name": "juke", "length": 0.5, "events": [{"time": 0.5, "function": "FinishedJuke"}], "tracks": []}]})";

const char* kController = R"({"name": "runner", "parameters": [{"name": "juke", "type": "trigger"}],
  "states": [{"name": "Run", "length": 1.0, "loop": true, "clip": "run"},
             {"name": "Juke", "length": 0.5, "clip": "juke"}],
  "transitions": [{"from": "Run", "to": "Juke", "conditions": [{"parameter": "juke"}]},
                  {"from": "Juke", "to": "Run", "exit_time": 1.0}]})";

struct EventLog : engine::Component {
  std::vector<std::string> heard;
  bool OnMessage(const std::string& method, const std::string& argument) override {
    heard.push_back(argument.empty() ? method : method + ":" + argument);
    return true;
  }
};

struct Character {
  engine::Engine engine;
  engine::GameObject* object = engine::GameObject::Create("runner");
  std::vector<engine::Transform*> bones;
  engine::Animator* animator = nullptr;
  engine::ClipPlayer* player = nullptr;
  EventLog* log = nullptr;
  Character() {
    engine::Time::SetFixedDeltaTime(kFrame);
    auto skeleton = engine::Skeleton::FromJson(nlohmann::json::parse(kSkeleton));
    bones = skeleton->Instantiate(object->transform());
    animator = object->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::FromJson(nlohmann::json::parse(kController)));
    player = object->AddComponent<engine::ClipPlayer>();
    player->SetClips(engine::AnimationClipLibrary::FromJson(nlohmann::json::parse(kClips)));
    log = object->AddComponent<EventLog>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
};

TEST(Skeleton, BonesByNameInTheirBindPose) {
  engine::Engine engine;
  std::string error;
  auto skeleton = engine::Skeleton::FromJson(nlohmann::json::parse(kSkeleton), &error);
  ASSERT_TRUE(skeleton) << error;
  EXPECT_EQ(skeleton->FindBone("Bip01 L Thigh"), 2);
  engine::GameObject* root = engine::GameObject::Create("model");
  const auto bones = skeleton->Instantiate(root->transform());
  ASSERT_EQ(bones.size(), 3u);
  EXPECT_EQ(root->transform().Find("rootbone/Bip01 Pelvis/Bip01 L Thigh"), bones[2]);
  EXPECT_NEAR(bones[2]->position().y, 0.95f, 1e-5f);
  EXPECT_NEAR(engine::Mathf::ToEuler(bones[2]->localRotation()).z, 10.0f, 1e-3f);
  EXPECT_FALSE(engine::Skeleton::FromJson(nlohmann::json::parse(R"({"bones": [{"name": "a", "parent": "b"}]})"), &error));
}

TEST(ClipPlayer, PosesTheBonesFromTheCurrentStatesClip) {
  Character c;
  c.Frames(3);  // the state is entered on the first advance: 0.2 s into the run
  const float swing = engine::Mathf::DeltaAngle(0.0f, engine::Mathf::ToEuler(c.bones[2]->localRotation()).x);
  EXPECT_NEAR(swing, -30.0f + 60.0f * 0.4f, 0.5f);
  EXPECT_EQ(c.player->currentClip()->name, "run");
  // Root motion off: the root bone walks away from the object.
  EXPECT_NEAR(c.bones[0]->localPosition().z, 0.4f, 1e-4f);
  EXPECT_EQ(c.object->transform().position(), glm::vec3(0.0f));
}

TEST(ClipPlayer, RootMotionMovesTheObjectInstead) {
  Character c;
  c.animator->applyRootMotion = true;
  c.Frames(16);  // 1.5 s of running: one and a half laps of 2 m each
  EXPECT_NEAR(c.object->transform().position().z, 3.0f, 1e-3f);
  EXPECT_NEAR(c.bones[0]->localPosition().z, 0.0f, 1e-5f);
  EXPECT_NEAR(c.bones[0]->localPosition().y, 0.05f, 1e-4f);
}

TEST(ClipPlayer, RaisesEachEventWhenItsTimeIsPassed) {
  Character c;
  c.Frames(3);  // 0.2 s
  EXPECT_TRUE(c.log->heard.empty());
  c.Frames(1);  // 0.3 s
  EXPECT_EQ(c.log->heard, std::vector<std::string>{"Footstep:left"});
  c.Frames(10);  // 1.3 s: the next lap's footstep
  EXPECT_EQ(c.log->heard, (std::vector<std::string>{"Footstep:left", "Footstep:left"}));
  c.animator->SetTrigger("juke");
  c.Frames(6);  // into the juke and through its 0.5 s
  EXPECT_EQ(c.log->heard.back(), "FinishedJuke");
  EXPECT_EQ(std::count(c.log->heard.begin(), c.log->heard.end(), "FinishedJuke"), 1);
}

// A button that grows to twice its width and three times its height over 1 s, and
// slides its label along without touching the label's scale or tilt.
TEST(ClipPlayer, ScaleKeysBlendAndATrackWithoutScalesLeavesTheScaleAlone) {
  engine::Engine engine;
  std::string error;
  auto clips = engine::AnimationClipLibrary::FromJson(nlohmann::json::parse(R"({"clips": [
    {"name": "grow", "length": 1.0, "tracks": [
      {"bone": "", "keys": [{"time": 0, "scale": [1, 1, 1]}, {"time": 1, "scale": [2, 3, 1]}]},
      {"bone": "Label", "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [10, 0, 0]}]}]}]})"),
                                                      &error);
  ASSERT_TRUE(clips) << error;
  auto* button = engine::GameObject::Create("Button");
  auto* label = engine::GameObject::Create("Label", &button->transform());
  const glm::quat tilt = engine::Mathf::Euler({0, 0, 15});
  label->transform().SetLocalScale(glm::vec3(0.5f));
  label->transform().SetLocalRotation(tilt);
  auto* animator = button->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimatorController::FromJson(
      nlohmann::json::parse(R"({"name": "grow", "states": [{"name": "Grow", "length": 1.0, "clip": "grow"}]})")));
  button->AddComponent<engine::ClipPlayer>()->SetClips(clips);

  for (int i = 0; i < 4; ++i) engine.Frame(kFrame);  // entered on the first advance: 0.3 s in
  const glm::vec3 scale = button->transform().localScale();
  EXPECT_NEAR(scale.x, 1.3f, 1e-4f);
  EXPECT_NEAR(scale.y, 1.6f, 1e-4f);
  EXPECT_NEAR(scale.z, 1.0f, 1e-4f);
  EXPECT_NEAR(label->transform().localPosition().x, 3.0f, 1e-4f);
  EXPECT_EQ(label->transform().localScale(), glm::vec3(0.5f));
  EXPECT_EQ(label->transform().localRotation(), tilt);
  EXPECT_EQ(button->transform().localRotation(), glm::quat(1, 0, 0, 0));

  for (int i = 0; i < 10; ++i) engine.Frame(kFrame);  // held at the last key
  EXPECT_NEAR(button->transform().localScale().y, 3.0f, 1e-4f);
}

// The bones a clip moves are looked up once per clip: another clip, another library
// or a new animator must each be followed.
TEST(ClipPlayer, FollowsTheClipTheLibraryAndTheAnimatorItIsGiven) {
  Character c;
  c.Frames(2);
  engine::Transform& pelvis = *c.bones[1];
  const glm::quat rest = pelvis.localRotation();
  // The same clip names, but "juke" now bends the pelvis and "run" leaves the thigh.
  c.player->SetClips(engine::AnimationClipLibrary::FromJson(nlohmann::json::parse(R"({"clips": [
    {"name": "run", "length": 1.0, "loop": true, "tracks": [
      {"bone": "rootbone", "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [0, 0, 2]}]}]},
    {"name": "juke", "length": 0.5, "tracks": [
      {"bone": "Bip01 Pelvis", "keys": [{"time": 0, "rotation": [0, 40, 0]}, {"time": 0.5, "rotation": [0, 40, 0]}]}]}]})")));
  const glm::quat thigh = c.bones[2]->localRotation();
  c.Frames(2);
  EXPECT_EQ(c.bones[2]->localRotation(), thigh) << "the new run has no thigh track";
  EXPECT_EQ(pelvis.localRotation(), rest);
  c.animator->SetTrigger("juke");
  c.Frames(2);
  EXPECT_NEAR(engine::Mathf::ToEuler(pelvis.localRotation()).y, 40.0f, 1e-3f) << "the juke's own bones";

  // Its animator replaced, the player follows the new one (back in the run).
  engine::Destroy(c.animator);
  c.Frames(1);
  auto* animator = c.object->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimatorController::FromJson(nlohmann::json::parse(kController)));
  const float z = c.bones[0]->localPosition().z;
  c.Frames(2);
  EXPECT_NE(c.bones[0]->localPosition().z, z);
}

TEST(ClipPlayer, ADisabledAnimatorLeavesTheBonesAlone) {
  Character c;
  c.Frames(2);
  c.animator->SetEnabled(false);
  const glm::quat held = c.bones[2]->localRotation();
  c.bones[0]->SetLocalPosition({5, 0, 5});  // a replay posing the skeleton
  c.Frames(5);
  EXPECT_EQ(c.bones[2]->localRotation(), held);
  EXPECT_EQ(c.bones[0]->localPosition(), glm::vec3(5, 0, 5));
}

}  // namespace
