// The authored character data read by the engine's loaders: the skeleton, the clips,
// the defenders' controller and their ragdoll fit each other.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <string>

namespace {

// Checks that the authored JSON files agree with one another. Both tests read through ReadContent,
// build the skeleton with the engine's loader and look up by name the bones that the clips or the
// ragdoll mention; an index of 0 or more means the bone exists. A file that does not open is
// recorded as a failure and becomes a null JSON value, so each test still has to guard what it
// does next.
nlohmann::json ReadContent(const std::string& path) {
  std::ifstream file(std::string(GAME_CONTENT_DIR) + "/" + path);
  EXPECT_TRUE(file.good()) << path;
  return file.good() ? nlohmann::json::parse(file) : nlohmann::json();
}

TEST(CharacterContent, ClipsMoveOnlyTheSkeletonsBonesAndFitTheirStates) {
  std::string error;
  auto skeleton = engine::Skeleton::FromJson(ReadContent("characters/skeleton.json"), &error);
  ASSERT_TRUE(skeleton) << error;
  auto clips = engine::AnimationClipLibrary::FromJson(ReadContent("characters/clips.json"), &error);
  ASSERT_TRUE(clips) << error;
  for (const auto& [name, clip] : clips->clips)
    for (const engine::BoneTrack& track : clip->tracks) EXPECT_GE(skeleton->FindBone(track.bone), 0) << name << " " << track.bone;
  // These three must exist even if no clip has a track for them, which the loop above would not
  // notice.
  for (const char* bone : {"rootbone", "ball_bone", "Bip01 Pelvis"}) EXPECT_GE(skeleton->FindBone(bone), 0) << bone;

  auto defender = engine::AnimatorController::FromJson(ReadContent("characters/defender_animator.json"), &error);
  ASSERT_TRUE(defender) << error;
  // An exact count: adding or removing a parameter in the defender's JSON means changing this
  // number too.
  EXPECT_EQ(defender->parameters.size(), 59u);
  for (const engine::AnimatorState& state : defender->states) {
    // A state names its clip but repeats its length and loop flag, so the two files can drift
    // apart; the pointer is asserted first because the next lines dereference it.
    const engine::AnimationClip* clip = clips->Find(state.clip);
    ASSERT_NE(clip, nullptr) << state.name;
    EXPECT_FLOAT_EQ(clip->length, state.length) << state.name;
    EXPECT_EQ(clip->loop, state.loop) << state.name;
  }
}

TEST(CharacterContent, TheDefendersRagdollIsOnTheSkeletonsBones) {
  auto skeleton = engine::Skeleton::FromJson(ReadContent("characters/skeleton.json"));
  ASSERT_TRUE(skeleton);
  const nlohmann::json ragdoll = ReadContent("characters/defender_ragdoll.json");
  // On a null value at() would throw instead of reporting a plain failure.
  ASSERT_FALSE(ragdoll.is_null());
  for (const auto& muscle : ragdoll.at("muscles"))
    EXPECT_GE(skeleton->FindBone(muscle.at("bone").get<std::string>()), 0) << muscle.at("bone");
}

}  // namespace
