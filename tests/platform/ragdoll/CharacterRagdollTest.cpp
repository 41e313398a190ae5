// The authored defender: its ragdoll built on the authored skeleton.
#include "support/RagdollTestSupport.h"

#include "engine/animation/Skeleton.h"
#include "platform/ragdoll/RagdollDefinition.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using namespace ragdoll_test;

// A file that cannot be opened gives a null JSON value; one that opens but is malformed makes the
// parser throw.
nlohmann::json ReadContent(const std::string& path) {
  std::ifstream file(std::string(GAME_CONTENT_DIR) + "/" + path);
  return file.good() ? nlohmann::json::parse(file) : nlohmann::json();
}

TEST(CharacterRagdoll, TheDefendersRagdollStandsOnTheAuthoredSkeleton) {
  RagdollScene scene;
  auto skeleton = engine::Skeleton::FromJson(ReadContent("characters/skeleton.json"));
  ASSERT_TRUE(skeleton);
  const auto definition = platform::RagdollDefinition::FromJson(ReadContent("characters/defender_ragdoll.json"));
  engine::GameObject* model = engine::GameObject::Create("defender model");
  engine::GameObject* defender = engine::GameObject::Create("defender", &model->transform());
  // The bones must exist before Setup below, which builds the muscles on them. Model holds the
  // defender and the ragdoll side by side.
  skeleton->Instantiate(defender->transform());
  auto* ragdoll = engine::GameObject::Create(platform::Ragdoll::kRootName, &model->transform())->AddComponent<platform::Ragdoll>();
  ASSERT_TRUE(ragdoll->Setup(defender->transform(), definition));
  ASSERT_EQ(ragdoll->muscles().size(), 11u);
  float mass = 0.0f;
  for (const platform::RagdollMuscle& muscle : ragdoll->muscles()) mass += muscle.body->mass();
  // The masses are added up in float, so the total is compared with a small tolerance.
  EXPECT_NEAR(mass, 81.9f, 1e-3f);
  // Pinned and standing still, nothing touches the feet hard enough to knock it down.
  int fell = 0;
  // The callback only counts, so a fall at any of the 100 steps is noticed even if the body were
  // upright again at the end.
  ragdoll->behaviour()->onLoseBalance = [&fell] { ++fell; };
  scene.Steps(100);
  EXPECT_EQ(fell, 0);
  // The first muscle's body must still be within 1 cm of a height of 1.0, so it has neither sunk
  // nor been pushed up.
  EXPECT_NEAR(ragdoll->muscles().front().body->position().y, 1.0f, 0.01f);
}

}  // namespace
