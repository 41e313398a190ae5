// A knocked-down character's ragdoll comes to rest on the ground soon after it lands:
// the authored ragdolls on the authored skeleton, thrown onto ground as thin as the
// stadium's.
#include "support/RagdollTestSupport.h"

#include "engine/animation/Skeleton.h"
#include "platform/ragdoll/RagdollDefinition.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

using namespace ragdoll_test;

nlohmann::json ReadContent(const std::string& path) {
  std::ifstream file(std::string(GAME_CONTENT_DIR) + "/" + path);
  return file.good() ? nlohmann::json::parse(file) : nlohmann::json();
}

struct RestCase {
  const char* name;
  const char* ragdoll;
  float ballSpeed;
};

class RagdollRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(RagdollRest, AKnockedDownBodyLiesStillAndSleepsWithinTwoSecondsOfLanding) {
  const RestCase& c = GetParam();
  RagdollScene scene;
  // The stadium's ground is a slab 0.1 m thick with its top at y = 0.
  engine::GameObject::Find("floor")->SetActive(false);
  engine::GameObject* ground = engine::GameObject::Create("ground");
  ground->SetLayer(kFloorLayer);
  ground->transform().SetPosition({0, -0.05f, 8});
  ground->AddComponent<engine::BoxCollider>()->SetSize({60, 0.1f, 60});

  auto skeleton = engine::Skeleton::FromJson(ReadContent("characters/skeleton.json"));
  ASSERT_TRUE(skeleton);
  engine::GameObject* model = engine::GameObject::Create("model");
  engine::GameObject* character = engine::GameObject::Create("character", &model->transform());
  skeleton->Instantiate(character->transform());
  auto* ragdoll = engine::GameObject::Create(platform::Ragdoll::kRootName, &model->transform())->AddComponent<platform::Ragdoll>();
  ASSERT_TRUE(ragdoll->Setup(character->transform(), platform::RagdollDefinition::FromJson(ReadContent(c.ragdoll))));
  platform::PuppetBehaviour* puppet = ragdoll->behaviour();
  puppet->groundLayers = 1u << kFloorLayer;
  puppet->getUpDelay = 1.0e6f;  // it stays down: getting up is not what is tested here
  int fell = 0;
  puppet->onLoseBalance = [&fell] { ++fell; };
  scene.Steps(2);
  // As a falling runner has them.
  ragdoll->SetAngularLimits(true);
  ragdoll->SetInternalCollisions(true);
  // A tackler's weight into the back, from behind.
  engine::Rigidbody* ball = Throw({0, 1.3f, -1.0f}, {0, 0, c.ballSpeed}, 80.0f, 0.3f);

  const auto& muscles = ragdoll->muscles();
  auto pelvisHeight = [&muscles] { return muscles.front().body->position().y; };
  int step = 0;
  for (; step < 150 && pelvisHeight() > 0.3f; ++step) {
    scene.Steps(1);
    if (step == 10) ball->gameObject().SetActive(false);  // the tackler lets go
  }
  ASSERT_EQ(fell, 1);
  ASSERT_LE(pelvisHeight(), 0.3f) << "it never came to the ground";
  EXPECT_EQ(puppet->state(), platform::PuppetState::Unpinned);

  auto atRest = [&] {
    for (const platform::RagdollMuscle& m : muscles)
      if (glm::length(m.body->velocity()) >= puppet->stillSpeed || !m.body->IsSleeping()) return false;
    return true;
  };
  const int within = static_cast<int>(2.0f / kStep);
  int settled = 0;
  for (; settled < within && !atRest(); ++settled) scene.Steps(1);
  float fastest = 0.0f, fastestTurn = 0.0f;
  for (const platform::RagdollMuscle& m : muscles) {
    fastest = std::max(fastest, glm::length(m.body->velocity()));
    fastestTurn = std::max(fastestTurn, glm::length(m.body->angularVelocity()));
  }
  ASSERT_TRUE(atRest()) << "still moving " << within * kStep << " s after landing: fastest muscle " << fastest
                        << " m/s, " << fastestTurn << " rad/s";

  // And it stays so, every limb on top of the ground.
  for (int i = 0; i < static_cast<int>(3.0f / kStep); ++i) {
    scene.Steps(1);
    ASSERT_TRUE(atRest()) << "woke up " << i * kStep << " s after coming to rest";
  }
  for (const platform::RagdollMuscle& m : muscles)
    EXPECT_GT(m.body->worldCenterOfMass().y, 0.0f) << m.object->name() << " went through the ground";
  EXPECT_LT(pelvisHeight(), 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Authored, RagdollRest,
                         ::testing::Values(RestCase{"Runner", "runner/runner_ragdoll.json", 8.0f},
                                           RestCase{"RunnerHitHard", "runner/runner_ragdoll.json", 14.0f},
                                           RestCase{"Defender", "characters/defender_ragdoll.json", 8.0f},
                                           RestCase{"DefenderHitHard", "characters/defender_ragdoll.json", 14.0f}),
                         [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

}  // namespace
